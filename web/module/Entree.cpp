// The module's entry: the window's events as exports that the page calls, one
// event at a time, each to its end.
#include "FenetrePage.h"
#include "Page.h"
#include "TiragesImposes.h"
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
