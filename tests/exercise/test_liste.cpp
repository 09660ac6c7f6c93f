/*
 * Checks how a list of ten terms is drawn, by feeding scripted random values to the drawing code
 * and reading the shared tables racines, reserve and termes that it fills. A full draw consumes
 * its values in a fixed order: four bases, fourteen signs, then entries until ten different terms
 * are found, so a script must follow that order. The tables are indexed from 1. The last test
 * replaces the script with the seeded program source and checks properties rather than exact
 * terms.
 */
#include "exercise/Liste.h"
#include "tests/commun/Hasards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using jeu::racines;
using jeu::reserve;
using jeu::termes;
using jeu::TTerme;
using jeu::essai::HasardSuite;

namespace {

const double plusGrandSousUn = std::nextafter(1.0, 0.0);

// The value that the generator turns into v when it draws among n whole numbers.
double Vers(int v, int n) {
    // The half aims at the middle of the v-th of n equal slots, so rounding cannot tip the draw
    // into a neighbour: Vers(3, 12) is 2.5 / 12, about 0.208, inside the third slot, which runs
    // from 2/12 to 3/12.
    return (v - 0.5) / n;
}
double Base(int v) {
    return Vers(v, 12);
}
double Entree(int b) {
    return Vers(b, 14);
}

std::vector<std::string> Textes() {
    std::vector<std::string> textes;
    for (const auto& t : termes)
        textes.push_back(jeu::TexteTerme(t));
    return textes;
}

class Liste : public testing::Test {
protected:
    // The tables outlive a test, so they are cleared before each one.
    void SetUp() override { jeu::EffacerListe(); }
};

TEST_F(Liste, ExempleCommente) {
    HasardSuite hasard(jeu::essai::TiragesExemple());
    jeu::TirerTermes(hasard);

    // Without a repeat a list takes 4 + 14 + 10 = 28 values; the two more here are repeated draws.
    EXPECT_EQ(hasard.Tirees(), 30u);
    EXPECT_EQ(racines.valeurs, (std::array<std::int32_t, 4>{3, 1, 5, 2}));

    const TTerme pool[14] = {{true, 9, 2},   {true, 6, 1},  {false, 30, 1}, {true, 12, 1},
                             {false, 1, 2},  {true, 10, 1}, {true, 4, 1},   {true, 25, 2},
                             {false, 20, 1}, {true, 4, 2},  {true, 9, 0},   {false, 1, 0},
                             {true, 25, 0},  {true, 4, 0}};
    for (int e = 1; e <= 14; ++e)
        EXPECT_EQ(reserve[e], pool[e - 1]) << "entry " << e;

    EXPECT_EQ(Textes(), (std::vector<std::string>{"9x\xB2", "4", "12x", "25x\xB2", "-1", "10x",
                                                  "-30x", "-x\xB2", "-20x", "4x\xB2"}));
}

TEST_F(Liste, UneBaseDejaTireeEstTireeANouveau) {
    // Times 12, these give 2.4, 2.52 and 0.6: base 3, base 3 again, which is refused, then base 1.
    // The second call therefore uses two values.
    HasardSuite hasard({0.20, 0.21, 0.05});
    jeu::TirerRacine(hasard, 1);
    jeu::TirerRacine(hasard, 2);
    EXPECT_EQ(racines[1], 3);
    EXPECT_EQ(racines[2], 1);
    EXPECT_EQ(hasard.Tirees(), 3u);
}

TEST_F(Liste, BornesDuTirage) {
    HasardSuite bases({0.0, plusGrandSousUn});
    jeu::TirerRacine(bases, 1);
    jeu::TirerRacine(bases, 2);
    EXPECT_EQ(racines[1], 1);
    EXPECT_EQ(racines[2], 12);

    // Fourteen different constants, so that neither draw can be refused as a term already shown.
    for (int e = 1; e <= 14; ++e)
        reserve[e] = {true, e, 0};
    HasardSuite entrees({0.0, plusGrandSousUn});
    jeu::TirerTerme(entrees, 1);
    jeu::TirerTerme(entrees, 2);
    EXPECT_EQ(termes[1], reserve[1]);
    EXPECT_EQ(termes[2], reserve[14]);
}

TEST_F(Liste, LeSigneEstNegatifJusquAUnTiersCompris) {
    std::vector<double> valeurs{Base(1), Base(2), Base(3), Base(4)};
    // One sign per entry, in entry order; only the first four are checked, on either side of the
    // limit of one third.
    const double signes[14] = {
        0.0, 1.0 / 3, 0.34, plusGrandSousUn, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9};
    valeurs.insert(valeurs.end(), std::begin(signes), std::end(signes));
    for (int b = 1; b <= 10; ++b)
        valeurs.push_back(Entree(b));
    HasardSuite hasard(valeurs);
    jeu::TirerTermes(hasard);

    EXPECT_FALSE(reserve[1].positif);
    EXPECT_FALSE(reserve[2].positif);
    EXPECT_TRUE(reserve[3].positif);
    EXPECT_TRUE(reserve[4].positif);
}

TEST_F(Liste, AvecLaBaseUnLaReserveTientXCarreEtUn) {
    std::vector<double> valeurs{Base(1), Base(12), Base(11), Base(5)};
    valeurs.insert(valeurs.end(), 14, 0.9);
    for (int b = 1; b <= 10; ++b)
        valeurs.push_back(Entree(b));
    HasardSuite hasard(valeurs);
    jeu::TirerTermes(hasard);

    // A coefficient of 1 is left out before x but must still be written when it stands alone.
    EXPECT_EQ(jeu::TexteTerme(reserve[1]), "x\xB2");
    EXPECT_EQ(jeu::TexteTerme(reserve[11]), "1");
    // Entry 6 doubles the product of the second and third bases: 2·12·11 = 264, the largest
    // coefficient that two different bases up to 12 can give.
    EXPECT_EQ(jeu::TexteTerme(reserve[6]), "264x");
    EXPECT_EQ(jeu::TexteTerme(reserve[5]), "144x\xB2");
    EXPECT_EQ(jeu::TexteTerme(reserve[12]), "144");
}

// With the bases 1, 2, 3, 6, entries 4 (2·1·6) and 6 (2·2·3) are both 12x.
class DoublesProduitsEgaux : public Liste {
protected:
    // Only the sign of entry 6 varies; the others are positive, so signe6 decides whether entries
    // 4 and 6 are the same term.
    HasardSuite Tirage(double signe6, std::vector<double> entrees) {
        std::vector<double> valeurs{Base(1), Base(2), Base(3), Base(6)};
        for (int e = 1; e <= 14; ++e)
            valeurs.push_back(e == 6 ? signe6 : 0.9);
        valeurs.insert(valeurs.end(), entrees.begin(), entrees.end());
        return HasardSuite(valeurs);
    }
};

TEST_F(DoublesProduitsEgaux, DeMemeSigneIlsNeSontMontresQuUneFois) {
    // Entry 6 is drawn again right after entry 4: refused, as the same term.
    std::vector<double> entrees{Entree(4), Entree(6), Entree(1), Entree(2),  Entree(3), Entree(5),
                                Entree(7), Entree(8), Entree(9), Entree(10), Entree(11)};
    HasardSuite hasard = Tirage(0.9, entrees);
    jeu::TirerTermes(hasard);

    // Eleven entry draws for ten terms: the refused one uses up a value but no place, so entry 1
    // lands in termes[2].
    EXPECT_EQ(hasard.Tirees(), 4u + 14 + entrees.size());
    EXPECT_EQ(termes[1], (TTerme{true, 12, 1}));
    EXPECT_EQ(termes[2], reserve[1]);
    EXPECT_EQ(std::count(termes.begin(), termes.end(), TTerme{true, 12, 1}), 1);
}

TEST_F(DoublesProduitsEgaux, DeSignesContrairesIlsPeuventEtreMontresTousDeux) {
    std::vector<double> entrees;
    for (int b : {4, 6, 1, 2, 3, 5, 7, 8, 9, 10})
        entrees.push_back(Entree(b));
    HasardSuite hasard = Tirage(0.1, entrees);
    jeu::TirerTermes(hasard);

    // 0.1 is under one third, so entry 6 is -12x and differs from 12x: nothing is refused and ten
    // entry draws are enough.
    EXPECT_EQ(hasard.Tirees(), 4u + 14 + 10);
    EXPECT_EQ(jeu::TexteTerme(termes[1]), "12x");
    EXPECT_EQ(jeu::TexteTerme(termes[2]), "-12x");
}

// What every list must hold, over many lists drawn from the program's source.
TEST_F(Liste, ProprietesDeToutesLesListes) {
    jeu::HasardProgramme hasard;
    // The fixed seed makes a failing list come back under the same number on the next run.
    hasard.Semer(12345);
    std::set<std::int32_t> basesVues;
    for (int n = 0; n < 20000; ++n) {
        jeu::TirerTermes(hasard);
        const std::set<std::int32_t> bases(racines.begin(), racines.end());
        ASSERT_EQ(bases.size(), 4u);
        ASSERT_GE(*bases.begin(), 1);
        ASSERT_LE(*bases.rbegin(), 12);
        basesVues.insert(bases.begin(), bases.end());

        for (int i = 1; i <= 10; ++i) {
            const TTerme& t = termes[i];
            for (int j = 1; j < i; ++j)
                ASSERT_NE(t, termes[j]) << "list " << n;
            ASSERT_NE(std::find(reserve.begin(), reserve.end(), t), reserve.end());

            bool produitDeBases = false;
            for (std::int32_t r : bases)
                for (std::int32_t s : bases)
                    if (t.degre == 1 ? r != s && t.coef == 2 * r * s : r == s && t.coef == r * s)
                        produitDeBases = true;
            ASSERT_TRUE(produitDeBases) << jeu::TexteTerme(t) << " in list " << n;
            // The test above treats every degree but 1 as a square, so the range has to be checked
            // separately.
            ASSERT_TRUE(t.degre >= 0 && t.degre <= 2);
        }
    }
    EXPECT_EQ(basesVues.size(), 12u);
}

} // namespace
