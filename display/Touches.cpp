#include "Touches.h"

#include <algorithm>
#include <string>

namespace jeu::disposition {

namespace {

// The places of the top row and of the keypad, term label 1 first.
constexpr std::array<std::string_view, 10> rangee{"Digit1", "Digit2", "Digit3", "Digit4", "Digit5",
                                                  "Digit6", "Digit7", "Digit8", "Digit9", "Digit0"};
constexpr std::array<std::string_view, 10> pave{"Numpad1", "Numpad2", "Numpad3", "Numpad4",
                                                "Numpad5", "Numpad6", "Numpad7", "Numpad8",
                                                "Numpad9", "Numpad0"};

} // namespace

char ToucheTerme(std::uint8_t i) {
    return static_cast<char>('0' + i % 10);
}

std::uint8_t TermeDeTouche(char caractere) {
    if (caractere < '0' || caractere > '9')
        return 0;
    return caractere == '0' ? 10 : static_cast<std::uint8_t>(caractere - '0');
}

std::uint8_t TermeDeTouche(std::string_view place, char caractere) {
    if (place.empty() || place == "Unidentified")
        return TermeDeTouche(caractere);
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if (place == rangee[i - 1] || place == pave[i - 1])
            return i;
    }
    return 0;
}

namespace {

bool DansGroupe(Termes termes, std::uint8_t i) {
    const unsigned groupe = termes.affiches & termes.ecrits;
    return i >= 1 && i <= 10 && (groupe >> i & 1U) != 0;
}

// Inside the group of the terms: the arrows move the focus in reading order,
// Home and End to its ends, Enter and Space pick the focused term. Every one of
// these keys is taken, at the edge of the group as well.
Effet EffetDansGroupe(const Touche& touche, Termes termes) {
    const std::string_view nom = touche.nom;
    if (nom == "ArrowRight" || nom == "ArrowDown")
        return {true, 0, TermeSuivant(termes, touche.terme)};
    if (nom == "ArrowLeft" || nom == "ArrowUp")
        return {true, 0, TermePrecedent(termes, touche.terme)};
    if (nom == "Home")
        return {true, 0, PremierTerme(termes)};
    if (nom == "End")
        return {true, 0, DernierTerme(termes)};
    if (nom == "Enter" || nom == " ")
        return {true, touche.repetee ? std::uint8_t{0} : touche.terme, 0};
    return {};
}

// In a message box, whose one button is "OK": Enter and Escape close it, Tab
// keeps the focus there; every other key is the box's own.
Effet EffetDansBoite(const Touche& touche) {
    if (touche.nom == "Enter" || touche.nom == "Escape") {
        Effet effet{true, 0, 0};
        effet.fermer = !touche.repetee;
        return effet;
    }
    return {touche.nom == "Tab", 0, 0};
}

} // namespace

Effet EffetTouche(const Touche& touche, Termes termes) {
    if (touche.focus == Focus::Boite)
        return EffetDansBoite(touche);
    if (touche.ctrl || touche.alt || touche.meta || touche.focus == Focus::Texte)
        return {};
    // Enter presses a focused button, as Space does where the platform leaves
    // it (on its release); a held key presses once.
    if (touche.focus == Focus::Bouton && touche.nom == "Enter") {
        Effet effet{true, 0, 0};
        effet.presser = !touche.repetee;
        return effet;
    }
    if (touche.focus == Focus::Bouton && touche.nom == " " && touche.repetee)
        return {true, 0, 0};
    if (touche.focus == Focus::Terme && DansGroupe(termes, touche.terme)) {
        const Effet effet = EffetDansGroupe(touche, termes);
        if (effet.prise)
            return effet;
    }
    // A term's key clicks its label while it is on show, even empty, as a
    // click would; a hidden label ignores its key.
    const std::uint8_t i = TermeDeTouche(touche.place, touche.caractere);
    if (i == 0 || (termes.affiches >> i & 1U) == 0)
        return {};
    return {true, touche.repetee ? std::uint8_t{0} : i, 0};
}

std::uint8_t TermeSuivant(Termes termes, std::uint8_t i) {
    for (int j = i + 1; j <= 10; ++j) {
        if (DansGroupe(termes, static_cast<std::uint8_t>(j)))
            return static_cast<std::uint8_t>(j);
    }
    return 0;
}

std::uint8_t TermePrecedent(Termes termes, std::uint8_t i) {
    for (int j = std::min<int>(i, 11) - 1; j >= 1; --j) {
        if (DansGroupe(termes, static_cast<std::uint8_t>(j)))
            return static_cast<std::uint8_t>(j);
    }
    return 0;
}

std::uint8_t PremierTerme(Termes termes) {
    return TermeSuivant(termes, 0);
}

std::uint8_t DernierTerme(Termes termes) {
    return TermePrecedent(termes, 11);
}

Rang RangDansGroupe(Termes termes, std::uint8_t i) {
    Rang rang{0, 0};
    for (std::uint8_t j = 1; j <= 10; ++j) {
        if (!DansGroupe(termes, j))
            continue;
        ++rang.total;
        if (j == i)
            rang.rang = rang.total;
    }
    return rang;
}

std::uint8_t ArretDuGroupe(Termes termes, std::uint8_t focalise) {
    return RangDansGroupe(termes, focalise).rang != 0 ? focalise : PremierTerme(termes);
}

std::uint8_t FocusApresChoix(Termes apres, std::uint8_t i) {
    const std::uint8_t suivant = TermeSuivant(apres, i);
    return suivant != 0 ? suivant : TermePrecedent(apres, i);
}

} // namespace jeu::disposition
