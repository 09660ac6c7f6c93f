#pragma once

#include "exercise/Liste.h"
#include "exercise/Terme.h"
#include "game/Etat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace jeu::essai {

// The Windows-1252 form of a text written in UTF-8 in the test sources, so that
// tables can be written "(2x-3)²" or "Vous avez déjà ...". Only characters below
// U+0100 occur, and those have the same code in both sets.
inline std::string Ansi(const std::string& utf8) {
    std::string ansi;
    for (std::size_t k = 0; k < utf8.size(); ++k) {
        const auto octet = static_cast<unsigned char>(utf8[k]);
        if (octet < 0x80) {
            ansi += utf8[k];
        } else if ((octet == 0xC2 || octet == 0xC3) && k + 1 < utf8.size()) {
            const auto suite = static_cast<unsigned char>(utf8[++k]);
            ansi += static_cast<char>(((octet & 0x03) << 6) | (suite & 0x3F));
        } else {
            throw std::invalid_argument("Ansi: character outside U+0000..U+00FF");
        }
    }
    return ansi;
}

// A term from its usual writing in UTF-8: "-4x²", "x²", "12x", "-1".
inline TTerme Terme(const std::string& utf8) {
    const std::string t = Ansi(utf8);
    TTerme terme{true, 0, 0};
    std::size_t k = 0;
    if (k < t.size() && t[k] == '-') {
        terme.positif = false;
        ++k;
    }
    bool chiffres = false;
    while (k < t.size() && t[k] >= '0' && t[k] <= '9') {
        terme.coef = terme.coef * 10 + (t[k++] - '0');
        chiffres = true;
    }
    if (!chiffres)
        terme.coef = 1;
    if (k < t.size() && t[k] == 'x') {
        terme.degre = 1;
        ++k;
        if (k < t.size() && t[k] == carre) {
            terme.degre = 2;
            ++k;
        }
    }
    if (k != t.size() || (!chiffres && terme.degre == 0))
        throw std::invalid_argument("Terme: not a term: " + utf8);
    return terme;
}

// Every test starts from the program-start state of the game and of the list.
class EtatPropre : public ::testing::Test {
protected:
    void SetUp() override {
        EffacerEtat();
        EffacerListe();
    }
    void TearDown() override {
        EffacerEtat();
        EffacerListe();
    }
};

} // namespace jeu::essai

namespace jeu {
// Terms in failure messages: "-4x²" rather than a dump of bytes.
inline void PrintTo(const TTerme& t, std::ostream* os) {
    std::string texte = TexteTerme(t);
    if (const auto p = texte.find(carre); p != std::string::npos)
        texte.replace(p, 1, "\xC2\xB2");
    *os << texte << " {positif=" << t.positif << ", coef=" << t.coef << ", degre=" << t.degre
        << "}";
}
} // namespace jeu
