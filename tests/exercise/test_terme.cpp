/*
 * Checks term texts against a table of sign, coefficient and degree, then their length in bytes,
 * then equality of terms.
 */
#include "exercise/Terme.h"

#include <gtest/gtest.h>

using jeu::TTerme;

namespace {

struct Cas {
    TTerme terme;
    const char* texte;
};

// x² is the two bytes 'x', 0xB2.
const Cas cas[] = {
    {{true, 4, 2}, "4x\xB2"},   {{false, 4, 2}, "-4x\xB2"},   {{true, 1, 2}, "x\xB2"},
    {{false, 1, 2}, "-x\xB2"},  {{true, 144, 2}, "144x\xB2"}, {{true, 12, 1}, "12x"},
    {{false, 264, 1}, "-264x"}, {{true, 1, 1}, "x"},          {{false, 1, 1}, "-x"},
    {{true, 9, 0}, "9"},        {{false, 25, 0}, "-25"},      {{true, 1, 0}, "1"},
    {{false, 1, 0}, "-1"},
};

// A coefficient of 1 is written only when no x follows: {true, 1, 1} gives "x" but {true, 1, 0}
// gives "1".
TEST(TexteTerme, DonneLaFormeDeChaqueTerme) {
    for (const auto& c : cas) {
        const TTerme& t = c.terme;
        // A failed EXPECT_EQ lets the loop go on, so the trace tells which row failed.
        SCOPED_TRACE(testing::Message() << t.positif << ' ' << t.coef << ' ' << t.degre);
        EXPECT_EQ(jeu::TexteTerme(t), c.texte);
    }
}

TEST(TexteTerme, LeCarreEstUnSeulOctet) {
    EXPECT_EQ(jeu::TexteTerme({true, 9, 2}), std::string({'9', 'x', '\xB2'}));
    EXPECT_EQ(jeu::TexteTerme({true, 1, 2}).size(), 2u);
    // Sign, three digits, x and one square byte make 6; in UTF-8 the square would take two.
    EXPECT_EQ(jeu::TexteTerme({false, 144, 2}).size(), 6u);
}

TEST(TTerme, DeuxTermesSontEgauxQuandLeursTroisChampsLeSont) {
    EXPECT_EQ((TTerme{true, 9, 2}), (TTerme{true, 9, 2}));
    // Each unequal pair differs in one field only, so a comparison that skipped that field would
    // fail here.
    EXPECT_NE((TTerme{true, 9, 2}), (TTerme{true, 9, 0}));
    EXPECT_NE((TTerme{true, 12, 1}), (TTerme{false, 12, 1}));
    EXPECT_NE((TTerme{true, 4, 1}), (TTerme{true, 8, 1}));
}

} // namespace
