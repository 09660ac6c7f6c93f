#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Reading and writing UTF-8 one code point at a time, for the texts that the
// display layer hands to the faces.
namespace jeu::utf8 {

inline constexpr char32_t indefini = U'\uFFFD';

// Appends the UTF-8 sequence of a code point.
inline void Ajouter(std::string& sortie, char32_t point) {
    const auto octet = [&sortie](std::uint32_t v) { sortie.push_back(static_cast<char>(v)); };
    if (point < 0x80) {
        octet(point);
    } else if (point < 0x800) {
        octet(0xC0 | (point >> 6));
        octet(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        octet(0xE0 | (point >> 12));
        octet(0x80 | ((point >> 6) & 0x3F));
        octet(0x80 | (point & 0x3F));
    } else {
        octet(0xF0 | (point >> 18));
        octet(0x80 | ((point >> 12) & 0x3F));
        octet(0x80 | ((point >> 6) & 0x3F));
        octet(0x80 | (point & 0x3F));
    }
}

// Reads one UTF-8 sequence at the start of a non-empty text and returns its
// length; point receives its code point, or U+FFFD for a malformed sequence of
// that length.
inline std::size_t Lire(std::string_view texte, char32_t& point) {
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
        point = indefini;
        return 1;
    }
    for (std::size_t k = 1; k < longueur; ++k) {
        const auto suite = k < texte.size() ? static_cast<std::uint8_t>(texte[k]) : 0;
        if ((suite & 0xC0) != 0x80) {
            point = indefini;
            return k;
        }
        point = (point << 6) | (suite & 0x3F);
    }
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        point = indefini;
    return longueur;
}

} // namespace jeu::utf8
