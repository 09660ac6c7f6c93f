/*
 * Checks that the program's random source stays at or above 0 and below 1 and repeats itself for a
 * given seed, and that the clock seed counts milliseconds since midnight UTC.
 */
#include "exercise/Hasard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace std::chrono;

TEST(HasardProgramme, ResteDansZeroUn) {
    EXPECT_EQ(jeu::HasardProgramme::VersReel(0), 0.0);
    // Dividing this integer by 2^64 with ordinary rounding would give exactly 1.0, outside the
    // range.
    const double plusGrand =
        jeu::HasardProgramme::VersReel(std::numeric_limits<std::uint64_t>::max());
    EXPECT_LT(plusGrand, 1.0);
    EXPECT_EQ(plusGrand, std::nextafter(1.0, 0.0));
}

TEST(HasardProgramme, UneMemeGraineDonneLaMemeSuite) {
    jeu::HasardProgramme a, b;
    a.Semer(49530250);
    b.Semer(49530250);
    for (int k = 0; k < 100; ++k) {
        const double r = a.Tirer();
        EXPECT_EQ(r, b.Tirer());
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
}

TEST(GrainHorloge, CompteLesMillisecondesDepuisMinuitUniversel) {
    const sys_days jour = year{2026} / December / 15;
    const auto instant = jour + hours{13} + minutes{45} + seconds{30} + milliseconds{250};
    // 825 minutes are 49,500 seconds; with 30 s and 250 ms that makes 49,530,250, the seed used
    // above.
    EXPECT_EQ(jeu::GrainHorloge(instant), ((13u * 60 + 45) * 60 + 30) * 1000 + 250);
    // The date plays no part.
    const sys_days autreJour = year{1999} / February / 28;
    EXPECT_EQ(jeu::GrainHorloge(autreJour + (instant - jour)), jeu::GrainHorloge(instant));
    EXPECT_EQ(jeu::GrainHorloge(jour), 0u);
    EXPECT_EQ(jeu::GrainHorloge(jour + days{1} - milliseconds{1}), 86'399'999u);
}

} // namespace
