#include "Touches.h"

#include <string>

namespace jeu::disposition {

namespace {

// The places of the top row and of the keypad, term label 1 first.
constexpr std::array<std::string_view, 10> rangee{"Digit1", "Digit2", "Digit3", "Digit4", "Digit5",
                                                  "Digit6", "Digit7", "Digit8", "Digit9", "Digit0"};
constexpr std::array<std::string_view, 10> pave{"Numpad1", "Numpad2", "Numpad3", "Numpad4",
                                                "Numpad5", "Numpad6", "Numpad7", "Numpad8",
                                                "Numpad9", "Numpad0"};

} // namespace

char ToucheTerme(std::uint8_t i) {
    return static_cast<char>('0' + i % 10);
}

std::uint8_t TermeDeTouche(char caractere) {
    if (caractere < '0' || caractere > '9')
        return 0;
    return caractere == '0' ? 10 : static_cast<std::uint8_t>(caractere - '0');
}

std::array<std::string_view, 2> PlacesTerme(std::uint8_t i) {
    return {rangee[i - 1], pave[i - 1]};
}

std::uint8_t TermeDeTouche(std::string_view place, char caractere) {
    if (place.empty() || place == "Unidentified")
        return TermeDeTouche(caractere);
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if (place == rangee[i - 1] || place == pave[i - 1])
            return i;
    }
    return 0;
}

} // namespace jeu::disposition
