#pragma once

#include <string_view>

class QKeyEvent;

namespace plateforme {

// Where the key lies on the keyboard, named as the W3C names places: "Digit1"
// to "Digit0" for the top row, "Numpad1" to "Numpad0" for the keypad, whatever
// the layout types there. Empty where the platform gives no place (the offscreen
// platform, synthetic events), and for any other key: such a key is known by the
// character it types.
std::string_view PlaceDeTouche(const QKeyEvent& evenement);

} // namespace plateforme
