// The module's entry: the window's events as exports that the page calls, one
// event at a time, each to its end.
#include "FenetrePage.h"
#include "Page.h"
#include "TiragesImposes.h"
#include "display/Parole.h"
#include "display/Titre.h"
#include "display/Touches.h"
#include "display/Windows1252.h"
#include "exercise/Hasard.h"
#include "game/Jeu.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#define EXPORT(nom) extern "C" __attribute__((export_name(#nom)))

namespace jeu::page {

namespace {

FenetrePage page;
// The window operations the game is handed: the page's, followed by the
// display layer, which says how each event ends.
jeu::disposition::Suivi fenetre(page);
HasardProgramme hasard;
TiragesImposes tiragesImposes(hasard);

// The control that has the focus as an event starts, which the page has put
// into the exchange buffer (n bytes); then the event, then its end drawn.
template <class Jeu> void Jouer(std::size_t n, Jeu jeu) {
    fenetre.Commencer(std::string_view(Tampon()).substr(0, n));
    jeu();
    Rendre(fenetre.Finir(), fenetre);
}

// A click that reaches no game logic, likewise.
void Agir(std::size_t n, jeu::disposition::Clic clic) {
    fenetre.Commencer(std::string_view(Tampon()).substr(0, n));
    Rendre(fenetre.Agir(clic), fenetre);
}

} // namespace

std::string& Tampon() {
    static std::string tampon;
    return tampon;
}

} // namespace jeu::page

using namespace jeu::page;

// The exchange buffer resized to n bytes; the page writes into it.
EXPORT(tampon) char* tampon(std::size_t n) {
    Tampon().resize(n);
    return Tampon().data();
}

// The window is created: the random source is seeded once, from the time of day.
EXPORT(FormCreate) void FormCreate() {
    hasard.Semer(jeu::GrainHorloge());
}

// The clicks. Each takes the length of the name of the control that has the
// focus, which the page has put into the exchange buffer ("" for none).

// "Démarrer".
EXPORT(demarClick) void demarClick(std::size_t focus) {
    Jouer(focus, [] { jeu::NouvelleListe(fenetre, tiragesImposes); });
}

// A click on term label i, 1 to 10.
EXPORT(n0Click) void n0Click(std::uint8_t i, std::size_t focus) {
    Jouer(focus, [i] {
        if (i >= 1 && i <= 10)
            jeu::ChoisirTerme(fenetre, i);
    });
}

// "Valider".
EXPORT(validClick) void validClick(std::size_t focus) {
    Jouer(focus, [] { jeu::Valider(fenetre); });
}

// "Explication", "Fermer", "Quitter".
EXPORT(aideClick) void aideClick(std::size_t focus) {
    Agir(focus, jeu::disposition::Clic::aideClick);
}
EXPORT(fermClick) void fermClick(std::size_t focus) {
    Agir(focus, jeu::disposition::Clic::fermClick);
}
EXPORT(quitClick) void quitClick(std::size_t focus) {
    Agir(focus, jeu::disposition::Clic::quitClick);
}

// The next lists draw the n reals (doubles, 0 <= r < 1) that the page has put
// into the exchange buffer, then the clock-seeded source again: a page replays
// a list from known draws.
EXPORT(imposerTirages) void imposerTirages(std::size_t n) {
    tiragesImposes.Imposer(Tampon(), n);
}

// The title of the message boxes from the page's path, which the page has put
// into the exchange buffer as UTF-8 (n bytes); the title takes its place there,
// and its length is returned.
EXPORT(titre) std::size_t titre(std::size_t n) {
    Tampon() = jeu::disposition::TitreDepuisFichier(std::string_view(Tampon()).substr(0, n));
    return Tampon().size();
}

// What a key press does (display/Touches.h). The exchange buffer holds its
// place (KeyboardEvent.code, nPlace bytes) then its name (KeyboardEvent.key,
// nNom bytes); caractere is the Windows-1252 character it types (0 for none);
// drapeaux: 1 Ctrl, 2 Alt, 4 Meta, 8 a repeat; focus: a disposition::Focus, with
// terme the focused term label. Returns the effect packed: bit 0 the key is taken, bits 8 to 15 the
// term label to click, bits 16 to 23 the one to focus.
EXPORT(effetTouche)
std::uint32_t effetTouche(std::size_t nPlace, std::size_t nNom, std::uint8_t caractere,
                          std::uint8_t drapeaux, std::uint8_t focus, std::uint8_t terme) {
    namespace d = jeu::disposition;
    const std::string_view tampon(Tampon());
    d::Touche touche;
    touche.place = tampon.substr(0, nPlace);
    touche.nom = tampon.substr(std::min(nPlace, tampon.size()), nNom);
    touche.caractere = static_cast<char>(caractere);
    touche.ctrl = (drapeaux & 1) != 0;
    touche.alt = (drapeaux & 2) != 0;
    touche.meta = (drapeaux & 4) != 0;
    touche.repetee = (drapeaux & 8) != 0;
    touche.focus = focus <= static_cast<std::uint8_t>(d::Focus::Terme)
                       ? static_cast<d::Focus>(focus)
                       : d::Focus::Ailleurs;
    touche.terme = terme;
    const d::Effet effet = d::EffetTouche(touche, fenetre.Etat());
    return (effet.prise ? 1U : 0U) | static_cast<std::uint32_t>(effet.choisir) << 8 |
           static_cast<std::uint32_t>(effet.focaliser) << 16;
}

// The group of the terms' one Tab stop: term label i (1 to 10) that has the
// focus while it is in the group, else the first term; 0 for none.
EXPORT(arretDuGroupe) std::uint8_t arretDuGroupe(std::uint8_t i) {
    return jeu::disposition::ArretDuGroupe(fenetre.Etat(), i);
}

// The answer box's text, n bytes of UTF-8 in the exchange buffer, read in
// words with every sign said ("parenthèse, 11 x moins 9, parenthèse, au
// carré"); the reading takes its place there, and its length is returned.
EXPORT(reponseParlee) std::size_t reponseParlee(std::size_t n) {
    Tampon() = jeu::Utf8DepuisWindows1252(jeu::disposition::ReponseParlee(
        jeu::Windows1252DepuisUtf8(std::string_view(Tampon()).substr(0, n))));
    return Tampon().size();
}
