// The module's entry: the page's events forwarded to the game, one at a time,
// each drawn on the page as the game returns its end.
#include "FenetrePage.h"
#include "Page.h"
#include "TiragesImposes.h"
#include "display/Partie.h"
#include "display/Titre.h"
#include "display/Windows1252.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#define EXPORT(nom) extern "C" __attribute__((export_name(#nom)))

namespace jeu::page {

namespace {

FenetrePage fenetre;
HasardProgramme hasard;
TiragesImposes tiragesImposes(hasard);
// The page's message box does not block: what follows it waits in the game.
disposition::Partie partie(fenetre, false, tiragesImposes);

// The n bytes of the exchange buffer from debut on.
std::string_view Lu(std::size_t debut, std::size_t n) {
    const std::string_view tampon(Tampon());
    return tampon.substr(std::min(debut, tampon.size()), n);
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

// A click on a control. The exchange buffer holds its layout name (nNom bytes),
// then that of the control that has the focus (nFocus bytes, "" for none).
EXPORT(cliquer) void cliquer(std::size_t nNom, std::size_t nFocus) {
    Rendre(partie.Cliquer(Lu(0, nNom), Lu(nNom, nFocus)));
}

// A key press. The exchange buffer holds its place (KeyboardEvent.code, nPlace
// bytes), its name (KeyboardEvent.key, nNom bytes), then the name of the
// control that has the focus (nFocus bytes; "message" for the box's OK);
// caractere is the Windows-1252 character it types (0 for none); drapeaux: 1
// Ctrl, 2 Alt, 4 Meta, 8 a repeat. Returns whether the page stops the key.
EXPORT(presser)
bool presser(std::size_t nPlace, std::size_t nNom, std::size_t nFocus, std::uint8_t caractere,
             std::uint8_t drapeaux) {
    jeu::disposition::Touche touche;
    touche.place = Lu(0, nPlace);
    touche.nom = Lu(nPlace, nNom);
    touche.caractere = static_cast<char>(caractere);
    touche.ctrl = (drapeaux & 1) != 0;
    touche.alt = (drapeaux & 2) != 0;
    touche.meta = (drapeaux & 4) != 0;
    touche.repetee = (drapeaux & 8) != 0;
    const jeu::disposition::FinEvenement fin = partie.Presser(touche, Lu(nPlace + nNom, nFocus));
    Rendre(fin);
    return fin.prise;
}

// The answer box holds the n bytes of UTF-8 in the exchange buffer.
EXPORT(saisir) void saisir(std::size_t n) {
    Rendre(partie.Saisir(jeu::Windows1252DepuisUtf8(Lu(0, n))));
}

// The message box has closed.
EXPORT(fermerBoite) void fermerBoite() {
    Rendre(partie.FermerBoite());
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
    Tampon() = jeu::disposition::TitreDepuisFichier(Lu(0, n));
    return Tampon().size();
}
