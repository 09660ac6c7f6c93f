/*
 * Converts text between Windows-1252 and UTF-8, one code point at a time. Bytes 0x80 to 0x9F go
 * through a table of 32 entries, which the way back searches for the code point. Whatever has no
 * counterpart is replaced by a substitute, so neither direction reports failure.
 */
#include "Windows1252.h"

#include "Utf8.h"

#include <array>

namespace jeu {

namespace {

using utf8::indefini;

// The characters of bytes 0x80 to 0x9F; the rest of the set is Latin-1.
constexpr std::array<char32_t, 32> speciaux = {
    U'\u20AC', indefini,  U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', indefini,  U'\u017D', indefini,
    indefini,  U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', indefini,  U'\u017E', U'\u0178',
};

} // namespace

char32_t VersPoint(std::uint8_t octet) {
    return (octet >= 0x80 && octet < 0xA0) ? speciaux[octet - 0x80] : char32_t{octet};
}

char VersOctet(char32_t point) {
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF))
        return static_cast<char>(point);
    // U+FFFD fills the undefined slots of the table, so a search for it would stop at index 1; the
    // test keeps the result independent of that layout.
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
        utf8::Ajouter(utf8, VersPoint(static_cast<std::uint8_t>(c)));
    return utf8;
}

std::string Windows1252DepuisUtf8(std::string_view utf8) {
    std::string octets;
    octets.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t point = 0;
        // Lire needs a non-empty text and consumes at least one byte, so the loop ends.
        utf8.remove_prefix(utf8::Lire(utf8, point));
        octets.push_back(VersOctet(point));
    }
    return octets;
}

} // namespace jeu
