/*
 * Checks how three picked terms are judged and factored. Picks written as text become terms in
 * entries 1 to 3 of choix3; Verifier3 judges them and may rewrite those entries, and Formes3 then
 * fills forme1 and forme2 from them. Formes3 is therefore run only after an accepting verdict,
 * which is an empty text.
 */
#include "Outils.h"

#include "game/Etat.h"
#include "game/Messages.h"
#include "game/Trinome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

namespace jeu::essai {
namespace {

using Triple = std::array<const char*, 3>;

class Trinome : public EtatPropre {
protected:
    // Overwrites entries 1 to 3, so nothing an earlier verdict sorted or reduced to a root reaches
    // the next row. Entry 0 is left alone.
    void Choisir(const Triple& t) {
        for (std::size_t k = 0; k < 3; ++k)
            choix3[k + 1] = Terme(t[k]);
    }
    // The first piece is made a std::string because two plain char pointers cannot be added.
    static std::string Nom(const Triple& t) {
        return std::string(t[0]) + ", " + t[1] + ", " + t[2];
    }
};

struct CasVerdict3 {
    Triple picks;
    const char* texte; // nullptr: accepted
};

// Several broken rules: the first in the order degrees, signs, coefficients decides.
const CasVerdict3 casVerdict3[] = {
    {{"4x²", "-12x", "9"}, nullptr},
    {{"4x²", "12x", "9"}, nullptr},
    {{"x²", "4x", "4"}, nullptr},
    {{"4x²", "8x", "4"}, nullptr},
    {{"144x²", "-264x", "121"}, nullptr},
    {{"4x²", "12x", "20x"}, messages::degres},
    {{"4x²", "9", "16"}, messages::degres},
    {{"4x²", "9x²", "12x"}, messages::degres},
    {{"-4x²", "9x²", "12x"}, messages::degres},
    {{"-4x²", "-9", "-16"}, messages::degres},
    {{"12x", "-20x", "4x"}, messages::degres},
    {{"-4x²", "12x", "9"}, messages::signes},
    {{"4x²", "12x", "-9"}, messages::signes},
    {{"-4x²", "-12x", "-9"}, messages::signes},
    {{"-4x²", "20x", "9"}, messages::signes},
    {{"9", "-20x", "-4x²"}, messages::signes},
    {{"4x²", "20x", "9"}, messages::coefficients},
    {{"4x²", "-20x", "9"}, messages::coefficients},
    {{"9", "8x", "x²"}, messages::coefficients},
    {{"x²", "-264x", "144"}, messages::coefficients},
};

TEST_F(Trinome, LeVerdictDonneLeTexteDeLaPremiereRegleEnfreinte) {
    for (const CasVerdict3& c : casVerdict3) {
        SCOPED_TRACE(Nom(c.picks));
        Choisir(c.picks);
        // A null pointer must not reach the std::string constructor, so an accepted row is
        // compared with an empty text instead.
        EXPECT_EQ(Verifier3(), c.texte ? std::string(c.texte) : std::string());
    }
}

// What the verdict leaves in choix3: the picks as clicked after a degree or sign
// refusal; sorted by degree with the roots in entries 1 and 3 otherwise.
TEST_F(Trinome, ChoixApresLeVerdict) {
    // A term reads sign, coefficient, degree: 4x² ends as {true, 2, 2}, its root 2 in place of 4,
    // while -12x keeps its 12 as {false, 12, 1}.
    struct Cas {
        Triple picks;
        std::array<TTerme, 3> apres;
    };
    // The first row alone is accepted, as 2·2·3 = 12. The next three fail on coefficients, such as
    // 20 against 12, yet are sorted and reduced all the same; the last three stay as clicked.
    const Cas cas[] = {
        {{"9", "-12x", "4x²"}, {{{true, 2, 2}, {false, 12, 1}, {true, 3, 0}}}},
        {{"9", "20x", "4x²"}, {{{true, 2, 2}, {true, 20, 1}, {true, 3, 0}}}},
        {{"-12x", "144", "x²"}, {{{true, 1, 2}, {false, 12, 1}, {true, 12, 0}}}},
        {{"9", "12x", "9x²"}, {{{true, 3, 2}, {true, 12, 1}, {true, 3, 0}}}},
        {{"9", "12x", "-4x²"}, {{Terme("9"), Terme("12x"), Terme("-4x²")}}},
        {{"16", "9", "4x²"}, {{Terme("16"), Terme("9"), Terme("4x²")}}},
        {{"-4x²", "9x²", "12x"}, {{Terme("-4x²"), Terme("9x²"), Terme("12x")}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Nom(c.picks));
        Choisir(c.picks);
        Verifier3();
        EXPECT_EQ(choix3[1], c.apres[0]);
        EXPECT_EQ(choix3[2], c.apres[1]);
        EXPECT_EQ(choix3[3], c.apres[2]);
    }
}

// Both forms are squares of the same roots, taken in either order: (2x-3)² equals (3-2x)².
struct CasFormes3 {
    Triple picks;
    const char* forme1;
    const char* forme2;
};

// The answers depend on the roots and on the sign of the x term only; the root 1
// is left out before x, never as a constant.
const CasFormes3 casFormes3[] = {
    {{"4x²", "-12x", "9"}, "(2x-3)²", "(3-2x)²"},
    {{"9", "12x", "4x²"}, "(2x+3)²", "(3+2x)²"},
    {{"x²", "4x", "4"}, "(x+2)²", "(2+x)²"},
    {{"16x²", "8x", "1"}, "(4x+1)²", "(1+4x)²"},
    {{"x²", "-8x", "16"}, "(x-4)²", "(4-x)²"},
    {{"144x²", "-24x", "1"}, "(12x-1)²", "(1-12x)²"},
    {{"x²", "24x", "144"}, "(x+12)²", "(12+x)²"},
    {{"121x²", "-264x", "144"}, "(11x-12)²", "(12-11x)²"},
    {{"4x²", "8x", "4"}, "(2x+2)²", "(2+2x)²"},
};

TEST_F(Trinome, LesReponsesNeDependentPasDeLOrdreDesClics) {
    const auto avant = [](const TTerme& a, const TTerme& b) {
        return std::tie(a.degre, a.coef, a.positif) < std::tie(b.degre, b.coef, b.positif);
    };
    for (const CasFormes3& c : casFormes3) {
        std::array<TTerme, 3> ordre = {Terme(c.picks[0]), Terme(c.picks[1]), Terme(c.picks[2])};
        // next_permutation goes through every order only when it starts from the smallest one.
        std::sort(ordre.begin(), ordre.end(), avant);
        int ordres = 0;
        do {
            SCOPED_TRACE(Nom(c.picks) + ", order " + std::to_string(ordres + 1));
            // Refilled from ordre on each pass, since the verdict leaves roots in choix3 and a
            // second verdict would take them for coefficients.
            choix3[1] = ordre[0];
            choix3[2] = ordre[1];
            choix3[3] = ordre[2];
            ASSERT_EQ(Verifier3(), "");
            Formes3();
            EXPECT_EQ(forme1, Ansi(c.forme1));
            EXPECT_EQ(forme2, Ansi(c.forme2));
            ++ordres;
        } while (std::next_permutation(ordre.begin(), ordre.end(), avant));
        // Three distinct terms give 3! = 6 orders; fewer would mean that some were skipped.
        EXPECT_EQ(ordres, 6);
    }
}

TEST_F(Trinome, Formes3LaisseLesChoixCommeLeVerdictLesALaisses) {
    Choisir({"-12x", "9", "4x²"});
    ASSERT_EQ(Verifier3(), "");
    // Taken after the verdict, which itself moves 4x² from entry 3 to entry 1 as the root 2.
    const auto apresVerdict = choix3;
    Formes3();
    EXPECT_EQ(choix3, apresVerdict);
}

} // namespace
} // namespace jeu::essai
