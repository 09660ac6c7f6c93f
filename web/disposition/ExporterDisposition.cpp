// Prints the window's layout, its texts, what assistive technologies say of it
// and the rules of its keys as one JSON object, from which the web page builds
// its controls.
#include "display/Disposition.h"
#include "display/Parole.h"
#include "display/Touches.h"
#include "display/Windows1252.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace jeu::disposition;

// The group of the terms in the tab order: the band that holds them.
constexpr const char* groupeTermes = "termes";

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

// The page shows the fonts the program carries, never those the layout names.
std::string JsonPolice(const DefinitionPolice& d) {
    return "{\"pixels\":" + std::to_string(d.pixels) + ",\"italique\":" + Booleen(d.italique) +
           ",\"embarquee\":" + Chaine(d.embarquee) + ",\"fichier\":" + Chaine(d.fichier) + "}";
}

std::string JsonControle(const Controle& c) {
    return "{\"nom\":" + Chaine(c.nom) + ",\"genre\":" + Chaine(NomDe(c.genre)) +
           ",\"left\":" + std::to_string(c.left) + ",\"top\":" + std::to_string(c.top) +
           ",\"width\":" + std::to_string(c.width) + ",\"height\":" + std::to_string(c.height) +
           ",\"caption\":" + Chaine(c.caption) + ",\"police\":" + Chaine(NomDe(c.police)) +
           ",\"alignement\":" + Chaine(NomDe(c.alignement)) +
           ",\"autoSize\":" + Booleen(c.autoSize) + ",\"couleur\":" + Chaine(NomDe(c.couleur)) +
           ",\"visible\":" + Booleen(c.visible) + ",\"clic\":" + Chaine(NomDe(c.clic)) + "}";
}

// A game text (Windows-1252) as a JSON string.
std::string Texte(std::string_view octets) {
    return Chaine(jeu::Utf8DepuisWindows1252(octets));
}

std::string Groupe(std::span<const char* const> noms) {
    std::string json = "[";
    for (std::size_t k = 0; k < noms.size(); ++k) {
        if (k > 0)
            json += ',';
        json += Chaine(noms[k]);
    }
    return json + "]";
}

std::string JsonRectangle(const jeu::disposition::Rectangle& r) {
    return "{\"left\":" + std::to_string(r.left) + ",\"top\":" + std::to_string(r.top) +
           ",\"width\":" + std::to_string(r.width) + ",\"height\":" + std::to_string(r.height) +
           "}";
}

// Term label i: its name and the character of its key.
std::string Terme(std::uint8_t i) {
    return "{\"nom\":" + Chaine(NomEtiquette(i)) +
           ",\"touche\":" + Texte(std::string(1, ToucheTerme(i))) + "}";
}

} // namespace

int main() {
    // On the page the key of "²" comes and goes with the answer group.
    std::vector<const char*> reponsePage(groupeReponse.begin(), groupeReponse.end());
    reponsePage.push_back(exposant.nom);
    std::vector<const char*> tabulation;
    for (const Controle* c : OrdreDeTabulation()) {
        tabulation.push_back(c->nom);
        if (std::string_view(c->nom) == tabulationTermesApres)
            tabulation.push_back(groupeTermes);
    }
    std::string json = "{\"caption\":" + Chaine(caption) +
                       ",\"etendue\":" + JsonRectangle(Etendue()) +
                       ",\"longueurMaximale\":" + std::to_string(longueurMaximale) +
                       ",\"tabulation\":" + Groupe(tabulation) +
                       ",\"groupes\":{\"question\":" + Groupe(groupeQuestion) +
                       ",\"reponse\":" + Groupe(reponsePage) + "},\"cases\":" + Groupe(cases) +
                       ",\"polices\":{\"Fenetre\":" + JsonPolice(policeFenetre) +
                       ",\"Termes\":" + JsonPolice(policeTermes) + "},\"controles\":[";
    for (std::size_t k = 0; k < controles.size(); ++k) {
        if (k > 0)
            json += ',';
        json += JsonControle(controles[k]);
    }
    json += "],\"termes\":[";
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if (i > 1)
            json += ',';
        json += Terme(i);
    }
    json += "],\"groupeTermes\":" + Chaine(groupeTermes);
    json += ",\"modeDEmploi\":" + Texte(ModeDEmploiClavier(true));
    json += ",\"roleCase\":" + Texte(roleCase);
    json += ",\"nomListeTermes\":" + Texte(nomListeTermes);
    json += ",\"nomBoite\":" + Chaine(nomBoite);
    // What the page alone shows: the key of "²", the names of its text boxes,
    // its bands on a narrow screen, and the line left once the exercise has ended.
    json += ",\"exposant\":" + JsonControle(exposant) + ",\"nomExposant\":" + Texte(nomExposant);
    json += ",\"legendes\":{";
    for (std::size_t k = 0; k < legendes.size(); ++k) {
        if (k > 0)
            json += ',';
        json += Chaine(legendes[k].controle) + ":" + Chaine(legendes[k].par);
    }
    json += "}";
    json += ",\"bandes\":[";
    for (std::size_t k = 0; k < bandes.size(); ++k) {
        if (k > 0)
            json += ',';
        json += "{\"nom\":" + Chaine(bandes[k].nom);
        json += ",\"membres\":" + Groupe(bandes[k].membres) + "}";
    }
    json += "],\"texteFin\":" + Chaine(texteFin) + "}\n";
    std::fputs(json.c_str(), stdout);
    return 0;
}
