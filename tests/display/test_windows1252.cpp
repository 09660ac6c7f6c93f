#include "display/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Cas {
    const char* quoi;
    std::string utf8;
    std::string octets;
};

// What the web page hands over as UTF-8, and the bytes the game compares.
const Cas cas[] = {
    {"a factorised answer", "(2x-3)\xC2\xB2", "(2x-3)\xB2"},
    {"accented letters", "r\xC3\xA9ponse \xC3\xA0", "r\xE9ponse \xE0"},
    {"the euro sign, in the set above 0x80", "\xE2\x82\xAC", "\x80"},
    {"a character outside the set", "x\xE2\x81\xB2", "x\x81"},
    {"outside the Basic Multilingual Plane", "\xF0\x9F\x98\x80!", "\x81!"},
    {"the replacement character", "\xEF\xBF\xBD", "\x81"},
    {"a truncated sequence", "a\xC3", "a\x81"},
    {"a lone continuation byte", "\x80z", "\x81z"},
    {"an overlong form", "\xC0\xAF", "\x81\x81"},
    {"an encoded surrogate", "\xED\xA0\x80", "\x81"},
    {"the empty text", "", ""},
};

TEST(Windows1252, DepuisUtf8) {
    for (const auto& c : cas)
        EXPECT_EQ(jeu::Windows1252DepuisUtf8(c.utf8), c.octets) << c.quoi;
}

// Every byte there and back: the 251 characters of the set come back as their
// byte, the five undefined bytes as the byte that matches nothing.
TEST(Windows1252, AllerRetourDeChaqueOctet) {
    for (int o = 0; o < 256; ++o) {
        const std::string octet(1, static_cast<char>(o));
        const bool indefini = o == 0x81 || o == 0x8D || o == 0x8F || o == 0x90 || o == 0x9D;
        const std::string retour = jeu::Windows1252DepuisUtf8(jeu::Utf8DepuisWindows1252(octet));
        EXPECT_EQ(retour, indefini ? std::string(1, jeu::octetIntraduisible) : octet) << o;
    }
}

} // namespace
