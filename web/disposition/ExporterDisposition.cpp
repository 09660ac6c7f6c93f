// Prints the window's layout, its texts and what assistive technologies say of
// it as one JSON object, from which the web page builds its controls.
#include "window/conversion/Windows1252.h"
#include "window/disposition/Disposition.h"
#include "window/disposition/Parole.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace jeu::disposition;

// A JSON string of UTF-8 text.
std::string Chaine(std::string_view texte) {
    std::string json = "\"";
    for (const char c : texte) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '<': // the JSON stands inside a script element
            json += "\\u003c";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char echappe[8];
                std::snprintf(echappe, sizeof echappe, "\\u%04x", c);
                json += echappe;
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

std::string Booleen(bool b) {
    return b ? "true" : "false";
}

const char* NomDe(Genre g) {
    constexpr const char* noms[] = {"Label", "Button", "Edit", "Memo", "RadioButton"};
    return noms[static_cast<int>(g)];
}
const char* NomDe(Police p) {
    return p == Police::Termes ? "Termes" : "Fenetre";
}
const char* NomDe(Alignement a) {
    constexpr const char* noms[] = {"Gauche", "Centre", "MarqueAGauche"};
    return noms[static_cast<int>(a)];
}
const char* NomDe(Couleur c) {
    constexpr const char* noms[] = {"DeLaFenetre", "Fond", "FaceBouton", "Systeme"};
    return noms[static_cast<int>(c)];
}
const char* NomDe(Clic c) {
    constexpr const char* noms[] = {"",           "n0Click",   "demarClick", "quitClick",
                                    "validClick", "aideClick", "fermClick"};
    return noms[static_cast<int>(c)];
}

std::string JsonPolice(const DefinitionPolice& d) {
    return "{\"famille\":" + Chaine(d.famille) + ",\"pixels\":" + std::to_string(d.pixels) +
           ",\"italique\":" + Booleen(d.italique) + ",\"remplacante\":" + Chaine(d.remplacante) +
           ",\"embarquee\":" + Chaine(d.embarquee) + ",\"fichier\":" + Chaine(d.fichier) + "}";
}

std::string JsonControle(const Controle& c) {
    return "{\"nom\":" + Chaine(c.nom) + ",\"genre\":" + Chaine(NomDe(c.genre)) +
           ",\"left\":" + std::to_string(c.left) + ",\"top\":" + std::to_string(c.top) +
           ",\"width\":" + std::to_string(c.width) + ",\"height\":" + std::to_string(c.height) +
           ",\"caption\":" + Chaine(c.caption) + ",\"police\":" + Chaine(NomDe(c.police)) +
           ",\"alignement\":" + Chaine(NomDe(c.alignement)) +
           ",\"autoSize\":" + Booleen(c.autoSize) + ",\"couleur\":" + Chaine(NomDe(c.couleur)) +
           ",\"tab\":" + std::to_string(c.tab) + ",\"visible\":" + Booleen(c.visible) +
           ",\"clic\":" + Chaine(NomDe(c.clic)) + "}";
}

// A game text (Windows-1252) as a JSON string.
std::string Texte(std::string_view octets) {
    return Chaine(jeu::Utf8DepuisWindows1252(octets));
}

template <std::size_t N> std::string Groupe(const std::array<const char*, N>& noms) {
    std::string json = "[";
    for (std::size_t k = 0; k < N; ++k)
        json += (k ? "," : "") + Chaine(noms[k]);
    return json + "]";
}

} // namespace

int main() {
    std::string json = "{\"caption\":" + Chaine(caption) +
                       ",\"porteeHorizontale\":" + std::to_string(porteeHorizontale) +
                       ",\"porteeVerticale\":" + std::to_string(porteeVerticale) +
                       ",\"longueurMaximale\":" + std::to_string(longueurMaximale) +
                       ",\"groupes\":{\"question\":" + Groupe(groupeQuestion) +
                       ",\"reponse\":" + Groupe(groupeReponse) +
                       ",\"explication\":" + Groupe(groupeExplication) + "}" +
                       ",\"polices\":{\"Fenetre\":" + JsonPolice(policeFenetre) +
                       ",\"Termes\":" + JsonPolice(policeTermes) + "},\"controles\":[";
    for (std::size_t k = 0; k < controles.size(); ++k)
        json += (k ? "," : "") + JsonControle(controles[k]);
    json += "],\"termes\":[";
    for (std::uint8_t i = 1; i <= 10; ++i) {
        json += (i > 1 ? "," : "");
        json += "{\"touche\":" + Texte(std::string(1, ToucheTerme(i))) +
                ",\"description\":" + Texte(DescriptionTerme(i)) + "}";
    }
    json += "],\"annonceAcceptation\":" + Texte(annonceAcceptation) + "}\n";
    std::fputs(json.c_str(), stdout);
    return 0;
}
