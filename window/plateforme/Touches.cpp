#include "Touches.h"

#include <QKeyEvent>

#include <array>

namespace plateforme {

namespace {

struct Place {
    quint32 code;
    std::string_view nom;
};

#if defined(Q_OS_WIN)
// Scan codes of set 1, which Qt reports from the key message (the extended
// keys' prefix as 0x100, which no place here has).
constexpr std::array<Place, 20> places{{
    {0x02, "Digit1"},  {0x03, "Digit2"},  {0x04, "Digit3"},  {0x05, "Digit4"},  {0x06, "Digit5"},
    {0x07, "Digit6"},  {0x08, "Digit7"},  {0x09, "Digit8"},  {0x0A, "Digit9"},  {0x0B, "Digit0"},
    {0x47, "Numpad7"}, {0x48, "Numpad8"}, {0x49, "Numpad9"}, {0x4B, "Numpad4"}, {0x4C, "Numpad5"},
    {0x4D, "Numpad6"}, {0x4F, "Numpad1"}, {0x50, "Numpad2"}, {0x51, "Numpad3"}, {0x52, "Numpad0"},
}};
quint32 Code(const QKeyEvent& evenement) {
    return evenement.nativeScanCode();
}
#elif defined(Q_OS_MACOS)
// Virtual key codes of HIToolbox's Events.h (kVK_ANSI_1, kVK_ANSI_Keypad0 ...),
// which Qt reports as the native virtual key; it gives no scan code.
constexpr std::array<Place, 20> places{{
    {0x12, "Digit1"},  {0x13, "Digit2"},  {0x14, "Digit3"},  {0x15, "Digit4"},  {0x17, "Digit5"},
    {0x16, "Digit6"},  {0x1A, "Digit7"},  {0x1C, "Digit8"},  {0x19, "Digit9"},  {0x1D, "Digit0"},
    {0x53, "Numpad1"}, {0x54, "Numpad2"}, {0x55, "Numpad3"}, {0x56, "Numpad4"}, {0x57, "Numpad5"},
    {0x58, "Numpad6"}, {0x59, "Numpad7"}, {0x5B, "Numpad8"}, {0x5C, "Numpad9"}, {0x52, "Numpad0"},
}};
quint32 Code(const QKeyEvent& evenement) {
    return evenement.nativeVirtualKey();
}
#elif defined(Q_OS_UNIX)
// XKB keycodes, which X11 and Wayland report as the scan code: the Linux
// input event codes (linux/input-event-codes.h, KEY_1 = 2, KEY_KP7 = 71) plus 8.
constexpr std::array<Place, 20> places{{
    {10, "Digit1"},  {11, "Digit2"},  {12, "Digit3"},  {13, "Digit4"},  {14, "Digit5"},
    {15, "Digit6"},  {16, "Digit7"},  {17, "Digit8"},  {18, "Digit9"},  {19, "Digit0"},
    {79, "Numpad7"}, {80, "Numpad8"}, {81, "Numpad9"}, {83, "Numpad4"}, {84, "Numpad5"},
    {85, "Numpad6"}, {87, "Numpad1"}, {88, "Numpad2"}, {89, "Numpad3"}, {90, "Numpad0"},
}};
quint32 Code(const QKeyEvent& evenement) {
    return evenement.nativeScanCode();
}
#else
constexpr std::array<Place, 0> places{};
quint32 Code(const QKeyEvent& /*evenement*/) {
    return 0;
}
#endif

} // namespace

std::string_view PlaceDeTouche(const QKeyEvent& evenement) {
    // 0 is no place: a synthetic event, or a platform that gives none.
    const quint32 code = Code(evenement);
    if (code == 0)
        return {};
    for (const Place& place : places) {
        if (place.code == code)
            return place.nom;
    }
    return {};
}

} // namespace plateforme
