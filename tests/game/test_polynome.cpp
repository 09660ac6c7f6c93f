// The expander that the algebraic checks rely on: it must read the answers and
// the term texts as a pupil would, and nothing that is not a formula.
#include "Outils.h"
#include "Polynome.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace jeu::essai {
namespace {

// The vectors must match in length too: (2x-3)² gives 4x²-12x+9, so {9, -12, 4}. Lower zeros are
// kept, as in {0, 0, 1} for x², but zeros above the highest degree are dropped, so x-x leaves an
// empty vector.
TEST(Polynome, DeveloppeLesReponsesEtLesTermes) {
    struct Cas {
        const char* texte;
        std::vector<long long> coefs; // constant first
    };
    const Cas cas[] = {
        {"(2x-3)²", {9, -12, 4}},
        {"(3-2x)²", {9, -12, 4}},
        {"(x+12)²", {144, 24, 1}},
        {"(x+3)(x-3)", {-9, 0, 1}},
        {"(3-2x)(3+2x)", {9, 0, -4}},
        {"(3+x)(x-3)", {-9, 0, 1}},
        {"-4x²", {0, 0, -4}},
        {"x²", {0, 0, 1}},
        {"-264x", {0, -264}},
        {"-1", {-1}},
        {"(-2x+3)²", {9, -12, 4}},
        {"(x+1)*(x-1)", {-1, 0, 1}},
        {"(x-x)", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const std::optional<Polynome> p = Developper(Ansi(c.texte));
        // Must stop here on failure, since the next line dereferences p.
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->coefs, c.coefs);
    }
}

// The whole text has to be a formula: one trailing space after (x+3)(x-3) is enough to refuse it.
TEST(Polynome, NeLitQuUneFormule) {
    for (const char* texte : {"", "(x + 3)(x - 3)", "(2x-3)^2", "(2x-3", "2x-3)", "(2X-3)²", "²",
                              "x+", "()", "(x+3)(x-3) "}) {
        SCOPED_TRACE(texte);
        EXPECT_FALSE(Developper(Ansi(texte)).has_value());
    }
}

TEST(Polynome, ReconnaitLesDeuxIdentites) {
    // Dereferences without a check, so pass only texts that Developper can read.
    const auto p = [](const char* texte) { return *Developper(Ansi(texte)); };
    EXPECT_TRUE(EstDifferenceDeCarres(p("4x²-9")));
    EXPECT_TRUE(EstDifferenceDeCarres(p("1-x²")));
    EXPECT_FALSE(EstDifferenceDeCarres(p("4x²+9")));
    EXPECT_FALSE(EstDifferenceDeCarres(p("-4x²-9")));
    // Signs and degrees fit, but 5 is not a perfect square.
    EXPECT_FALSE(EstDifferenceDeCarres(p("5x²-9")));
    EXPECT_FALSE(EstDifferenceDeCarres(p("4x²+x-9")));
    EXPECT_TRUE(EstCarreParfait(p("4x²-12x+9")));
    EXPECT_TRUE(EstCarreParfait(p("x²+2x+1")));
    // Roots 2 and 3 need a middle term of 2·2·3 = 12, not 20.
    EXPECT_FALSE(EstCarreParfait(p("4x²+20x+9")));
    EXPECT_FALSE(EstCarreParfait(p("-4x²+12x-9")));
    EXPECT_FALSE(EstCarreParfait(p("4x²+9")));
}

} // namespace
} // namespace jeu::essai
