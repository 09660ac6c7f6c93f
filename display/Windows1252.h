#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The game writes and reads Windows-1252 bytes; the desktop window and the web
// page work in Unicode. This is the conversion both use, linking no toolkit.
namespace jeu {

// The byte that stands for a character Windows-1252 cannot hold. It is no
// character of the set and occurs in no text of the game, so a typed answer
// that contains such a character never equals an accepted answer.
inline constexpr char octetIntraduisible = '\x81';

// The character of one byte. The five bytes the set leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become U+FFFD.
char32_t VersPoint(std::uint8_t octet);

// The byte of one code point; a point outside the set becomes octetIntraduisible.
char VersOctet(char32_t point);

// Windows-1252 bytes to UTF-8.
std::string Utf8DepuisWindows1252(std::string_view octets);

// UTF-8 to Windows-1252, one byte per code point. A code point outside the set,
// and each malformed sequence, becomes octetIntraduisible.
std::string Windows1252DepuisUtf8(std::string_view utf8);

} // namespace jeu
