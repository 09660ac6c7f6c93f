/*
 * Maps Windows-1252 bytes to code points and back, and builds the conversions to and from UTF-8 on
 * those two mappings. VersPoint indexes the table speciaux and VersOctet searches it. Input that
 * has no counterpart is replaced rather than refused: U+FFFD on the way to Unicode,
 * octetIntraduisible on the way back.
 */
#include "Windows1252.h"

#include <array>

namespace jeu {

namespace {

constexpr char32_t indefini = U'\uFFFD';

// The characters of bytes 0x80 to 0x9F; the rest of the set is Latin-1.
constexpr std::array<char32_t, 32> speciaux = {
    U'\u20AC', indefini,  U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', indefini,  U'\u017D', indefini,
    indefini,  U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', indefini,  U'\u017E', U'\u0178',
};

// Has no four-byte form, since the points that VersPoint gives all lie below 0x10000. U+20AC takes
// the last branch and becomes E2 82 AC.
void AjouterUtf8(std::string& sortie, char32_t point) {
    const auto octet = [&sortie](std::uint32_t v) { sortie.push_back(static_cast<char>(v)); };
    if (point < 0x80) {
        octet(point);
    } else if (point < 0x800) {
        octet(0xC0 | (point >> 6));
        octet(0x80 | (point & 0x3F));
    } else {
        octet(0xE0 | (point >> 12));
        octet(0x80 | ((point >> 6) & 0x3F));
        octet(0x80 | (point & 0x3F));
    }
}

// Reads one UTF-8 sequence at the start of texte and returns its length; point
// receives its code point, or U+FFFD for a malformed sequence of that length.
std::size_t LireUtf8(std::string_view texte, char32_t& point) {
    // texte must not be empty; Windows1252DepuisUtf8 calls this only while bytes remain.
    const auto premier = static_cast<std::uint8_t>(texte[0]);
    std::size_t longueur = 0;
    char32_t minimum = 0;
    if (premier < 0x80) {
        point = premier;
        return 1;
    } else if (premier >= 0xC2 && premier <= 0xDF) {
        longueur = 2, minimum = 0x80, point = premier & 0x1F;
    } else if (premier >= 0xE0 && premier <= 0xEF) {
        longueur = 3, minimum = 0x800, point = premier & 0x0F;
    } else if (premier >= 0xF0 && premier <= 0xF4) {
        longueur = 4, minimum = 0x10000, point = premier & 0x07;
    } else {
        // A stray continuation byte, 0xC0, 0xC1 or anything above 0xF4 cannot start a valid
        // sequence and is consumed alone.
        point = indefini;
        return 1;
    }
    for (std::size_t k = 1; k < longueur; ++k) {
        // A place past the end reads as 0, which fails the continuation test, so a truncated
        // sequence ends like a broken one.
        const auto suite = k < texte.size() ? static_cast<std::uint8_t>(texte[k]) : 0;
        if ((suite & 0xC0) != 0x80) {
            point = indefini;
            // The byte that broke the sequence is not consumed: E2 41 gives U+FFFD, then "A" is
            // read on the next call.
            return k;
        }
        point = (point << 6) | (suite & 0x3F);
    }
    // Rejects overlong forms, surrogates and points beyond Unicode. E0 80 80 decodes to 0, below
    // the minimum 0x800, and its three bytes are consumed together.
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        point = indefini;
    return longueur;
}

} // namespace

char32_t VersPoint(std::uint8_t octet) {
    return (octet >= 0x80 && octet < 0xA0) ? speciaux[octet - 0x80] : char32_t{octet};
}

char VersOctet(char32_t point) {
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF))
        return static_cast<char>(point);
    // indefini fills the undefined slots of the table, so searching for it would wrongly return
    // the first of them, 0x81.
    if (point != indefini) {
        for (std::size_t i = 0; i < speciaux.size(); ++i) {
            if (speciaux[i] == point)
                return static_cast<char>(0x80 + i);
        }
    }
    return octetIntraduisible;
}

std::string Utf8DepuisWindows1252(std::string_view octets) {
    std::string utf8;
    utf8.reserve(octets.size());
    for (const char c : octets)
        AjouterUtf8(utf8, VersPoint(static_cast<std::uint8_t>(c)));
    return utf8;
}

std::string Windows1252DepuisUtf8(std::string_view utf8) {
    std::string octets;
    octets.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t point = 0;
        // LireUtf8 returns at least 1, even for malformed input, so the loop always ends.
        utf8.remove_prefix(LireUtf8(utf8, point));
        octets.push_back(VersOctet(point));
    }
    return octets;
}

} // namespace jeu
