// The module's entry: the window's events as exports that the page calls, one
// event at a time, each to its end.
#include "FenetrePage.h"
#include "Page.h"
#include "TiragesImposes.h"
#include "display/Titre.h"
#include "display/Touches.h"
#include "exercise/Hasard.h"
#include "game/Jeu.h"

#include <cstdint>
#include <string>

#define EXPORT(nom) extern "C" __attribute__((export_name(#nom)))

namespace jeu::page {

namespace {

FenetrePage fenetre;
HasardProgramme hasard;
TiragesImposes tiragesImposes(hasard);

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

// "Démarrer".
EXPORT(demarClick) void demarClick() {
    jeu::NouvelleListe(fenetre, tiragesImposes);
}

// A click on term label i, 1 to 10.
EXPORT(n0Click) void n0Click(std::uint8_t i) {
    if (i >= 1 && i <= 10)
        jeu::ChoisirTerme(fenetre, i);
}

// "Valider".
EXPORT(validClick) void validClick() {
    jeu::Valider(fenetre);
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

// The term label that a key picks (1 to 10), or 0: its place, n bytes in the
// exchange buffer (KeyboardEvent.code), and its character if it types one
// byte of Windows-1252 (0 otherwise).
EXPORT(termeDeTouche) std::uint8_t termeDeTouche(std::size_t n, std::uint8_t caractere) {
    return jeu::disposition::TermeDeTouche(std::string_view(Tampon()).substr(0, n),
                                           static_cast<char>(caractere));
}
