/*
 * Checks how a pair of picked terms is judged and then turned into its two answers. Each case
 * fills choix2, Verifier2 returns the refusal text, empty when the pair is accepted, and Formes2
 * writes forme1 and forme2. Formes2 also replaces the coefficients in choix2 by their square
 * roots, so the slots are filled afresh before each pair.
 */
#include "Outils.h"

#include "game/Difference.h"
#include "game/Etat.h"
#include "game/Messages.h"

#include <gtest/gtest.h>

#include <string>

namespace jeu::essai {
namespace {

class Difference : public EtatPropre {
protected:
    // Slots 1 and 2 hold the first and second pick; slot 0 is left untouched.
    void Choisir(const char* premier, const char* second) {
        choix2[1] = Terme(premier);
        choix2[2] = Terme(second);
    }
};

struct CasVerdict2 {
    const char* premier;
    const char* second;
    const char* texte; // nullptr: accepted
};

// All nine pairs of degrees, each with opposite and with equal signs: the degree
// rule decides before the sign rule ever looks.
const CasVerdict2 casVerdict2[] = {
    {"x²", "-9", nullptr},
    {"-9", "x²", nullptr},
    {"-4x²", "9", nullptr},
    {"9", "-4x²", nullptr},
    {"4x²", "-4", nullptr},
    {"144x²", "-1", nullptr},
    {"x²", "9", messages::signes},
    {"-x²", "-9", messages::signes},
    {"9", "4x²", messages::signes},
    {"-1", "-144x²", messages::signes},
    {"4x²", "-9x²", messages::degres},
    {"4x²", "9x²", messages::degres},
    {"-4x²", "-9x²", messages::degres},
    {"12x", "20x", messages::degres},
    {"12x", "-20x", messages::degres},
    {"9", "-16", messages::degres},
    {"9", "16", messages::degres},
    {"12x", "-9", messages::degres},
    {"12x", "9", messages::degres},
    {"-9", "12x", messages::degres},
    {"4x²", "12x", messages::degres},
    {"4x²", "-12x", messages::degres},
    {"-12x", "4x²", messages::degres},
};

TEST_F(Difference, LeVerdictDonneLeTexteDeLaPremiereRegleEnfreinteEtNeChangeRien) {
    for (const CasVerdict2& c : casVerdict2) {
        SCOPED_TRACE(std::string(c.premier) + " then " + c.second);
        Choisir(c.premier, c.second);
        // Compared whole after the call, so a verdict that sorted or rooted the terms in place
        // would fail.
        const auto avant = choix2;
        // A std::string must not be built from a null pointer, hence the separate empty string for
        // accepted pairs.
        EXPECT_EQ(Verifier2(), c.texte ? std::string(c.texte) : std::string());
        EXPECT_EQ(choix2, avant);
    }
}

struct CasFormes2 {
    const char* premier;
    const char* second;
    const char* forme1;
    const char* forme2;
};

// The answers depend on the roots and on which term is negative, not on the
// click order; the root 1 is left out before x, never as a constant.
const CasFormes2 casFormes2[] = {
    {"x²", "-9", "(x+3)(x-3)", "(x-3)(x+3)"},
    {"-9", "x²", "(x+3)(x-3)", "(x-3)(x+3)"},
    {"-4x²", "9", "(3+2x)(3-2x)", "(3-2x)(3+2x)"},
    {"9", "-4x²", "(3+2x)(3-2x)", "(3-2x)(3+2x)"},
    {"x²", "-1", "(x+1)(x-1)", "(x-1)(x+1)"},
    {"-1", "x²", "(x+1)(x-1)", "(x-1)(x+1)"},
    {"-x²", "1", "(1+x)(1-x)", "(1-x)(1+x)"},
    {"1", "-x²", "(1+x)(1-x)", "(1-x)(1+x)"},
    {"144x²", "-1", "(12x+1)(12x-1)", "(12x-1)(12x+1)"},
    {"-144", "x²", "(x+12)(x-12)", "(x-12)(x+12)"},
    {"-121x²", "100", "(10+11x)(10-11x)", "(10-11x)(10+11x)"},
    {"4x²", "-9", "(2x+3)(2x-3)", "(2x-3)(2x+3)"},
    {"4x²", "-4", "(2x+2)(2x-2)", "(2x-2)(2x+2)"},
};

TEST_F(Difference, ReponsesDUnePaireAcceptee) {
    for (const CasFormes2& c : casFormes2) {
        SCOPED_TRACE(std::string(c.premier) + " then " + c.second);
        Choisir(c.premier, c.second);
        // A refusal ends the test here, so Formes2 runs only on accepted pairs.
        ASSERT_EQ(Verifier2(), "");
        Formes2();
        EXPECT_EQ(forme1, c.forme1);
        EXPECT_EQ(forme2, c.forme2);
    }
}

// A record reads as positive or not, absolute value, degree: 4x² becomes {true, 2, 2} and -9
// becomes {false, 3, 0}. Sign and degree survive the rooting.
TEST_F(Difference, UnePaireAccepteeTientLesRacinesAuLieuDesCoefficients) {
    Choisir("4x²", "-9");
    Formes2();
    EXPECT_EQ(choix2[1], (TTerme{true, 2, 2}));
    EXPECT_EQ(choix2[2], (TTerme{false, 3, 0}));

    // With the constant picked first the records stay in click order: 144 gives 12 in slot 1, 121
    // gives 11 in slot 2.
    Choisir("-144", "121x²");
    Formes2();
    EXPECT_EQ(choix2[1], (TTerme{false, 12, 0}));
    EXPECT_EQ(choix2[2], (TTerme{true, 11, 2}));
}

} // namespace
} // namespace jeu::essai
