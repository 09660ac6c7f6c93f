#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Which key picks which term label, for both faces. A key is known by its
// place on the keyboard where the platform reports one, named as the W3C
// names places ("Digit1", "Numpad0"), so that the top row picks the terms on
// any layout, AZERTY included, with no Shift; where the platform gives no
// place, by the character it types.
namespace jeu::disposition {

// The character that picks term label i (1 to 10): '1' to '9', then '0'.
char ToucheTerme(std::uint8_t i);
// The term label that a character picks (1 to 10), or 0 for any other.
std::uint8_t TermeDeTouche(char caractere);

// The places that pick term label i: the top row's key, then the keypad's.
std::array<std::string_view, 2> PlacesTerme(std::uint8_t i);

// The term label that a key picks: by its place where the platform gives one
// (an empty place, or "Unidentified", is none), otherwise by its character;
// 0 for any other key.
std::uint8_t TermeDeTouche(std::string_view place, char caractere);

} // namespace jeu::disposition
