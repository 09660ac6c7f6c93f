#pragma once

#include "FenetreFactice.h"
#include "Polynome.h"
#include "exercise/Liste.h"
#include "exercise/Terme.h"
#include "game/Etat.h"
#include "game/Messages.h"

#include <cstdint>
#include <optional>
#include <string>

// Checks that hold after every action of the pupil, for tests and fuzz targets
// alike. Each gives the empty text when all is well, otherwise what is wrong.
namespace jeu::essai {

// A Windows-1252 text in UTF-8, for reports.
inline std::string Lisible(const std::string& ansi) {
    std::string utf8;
    for (char c : ansi) {
        const auto octet = static_cast<unsigned char>(c);
        if (octet < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (octet >> 6));
            utf8 += static_cast<char>(0x80 | (octet & 0x3F));
        }
    }
    return utf8;
}

// Whether a message text is one of the texts the game shows.
inline bool EstTexteDuJeu(const std::string& texte) {
    for (const char* connu :
         {messages::indiquez, messages::dejaDeux, messages::dejaTrois, messages::degres,
          messages::signes, messages::coefficients, messages::bravo, messages::modifiez})
        if (texte == connu)
            return true;
    return false;
}

// The window agrees with etape and with one of the three states of the exercise:
// no list yet; selecting, the picks made so far in the first slots, in the order
// picked, with exactly their labels hidden; accepted, terms and question hidden.
// The slots also hold the texts of the terms in selection, which the verdicts judge.
inline std::string EcartsEtat(const FenetreFactice& f) {
    const auto ecart = [](const std::string& quoi) {
        return "etape " + std::to_string(etape) + ": " + quoi;
    };

    if (etape > 3)
        return ecart("out of range");

    if (etape == 0 && !f.reponseVisible) { // no list yet
        if (f.questionVisible)
            return ecart("question shown before the first list");
        for (std::uint8_t i = 1; i <= 10; ++i)
            if (!f.Visible(i) || !f.Texte(i).empty())
                return ecart("term label " + std::to_string(i) + " not empty and on show");
        for (std::uint8_t k = 1; k <= 3; ++k)
            if (!f.Case(k).empty())
                return ecart("slot " + std::to_string(k) + " not empty before the first list");
        return {};
    }

    for (std::uint8_t i = 1; i <= 10; ++i)
        if (f.Texte(i) != TexteTerme(termes[i]))
            return ecart("term label " + std::to_string(i) + " shows " + Lisible(f.Texte(i)) +
                         " for " + Lisible(TexteTerme(termes[i])));

    if (etape == 0) { // accepted
        if (f.questionVisible)
            return ecart("question still shown after an acceptance");
        for (std::uint8_t i = 1; i <= 10; ++i)
            if (f.Visible(i))
                return ecart("term label " + std::to_string(i) +
                             " still shown after an acceptance");
        const std::uint8_t n = f.Case(3).empty() ? 2 : 3;
        for (std::uint8_t k = 1; k <= n; ++k)
            if (f.Case(k) != TexteTerme(selection[k]))
                return ecart("slot " + std::to_string(k) + " shows " + Lisible(f.Case(k)) +
                             ", the accepted pick is " + Lisible(TexteTerme(selection[k])));
        return {};
    }

    // selecting: etape - 1 picks made
    if (!f.questionVisible || f.reponseVisible)
        return ecart("question hidden or answer shown while selecting");
    for (std::uint8_t k = 1; k <= 3; ++k) {
        const std::string attendu = k < etape ? TexteTerme(selection[k]) : std::string();
        if (f.Case(k) != attendu)
            return ecart("slot " + std::to_string(k) + " shows \"" + Lisible(f.Case(k)) +
                         "\" instead of \"" + Lisible(attendu) + "\"");
    }
    int caches = 0;
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if (f.Visible(i))
            continue;
        ++caches;
        bool choisi = false;
        for (std::uint8_t k = 1; k < etape; ++k)
            choisi = choisi || termes[i] == selection[k];
        if (!choisi)
            return ecart("term label " + std::to_string(i) + " hidden but not picked");
    }
    if (caches != etape - 1)
        return ecart(std::to_string(caches) + " term labels hidden");
    return {};
}

// After an acceptance: the terms in the slots form the identity, and both
// accepted answers expand to their sum.
inline std::string EcartsAcceptation(const FenetreFactice& f) {
    const int n = f.Case(3).empty() ? 2 : 3;
    Polynome somme;
    for (std::uint8_t k = 1; k <= n; ++k) {
        const std::optional<Polynome> t = Developper(f.Case(k));
        if (!t)
            return "slot " + std::to_string(k) + " is not a term: " + Lisible(f.Case(k));
        somme = somme + *t;
    }
    if (n == 2 ? !EstDifferenceDeCarres(somme) : !EstCarreParfait(somme))
        return "accepted terms that do not form the identity";
    for (const std::string* forme : {&forme1, &forme2}) {
        const std::optional<Polynome> p = Developper(*forme);
        if (!p || !(*p == somme))
            return "accepted answer " + Lisible(*forme) + " is not the sum of the slots";
    }
    if (forme1 == forme2)
        return "both accepted answers are " + Lisible(forme1);
    return {};
}

} // namespace jeu::essai
