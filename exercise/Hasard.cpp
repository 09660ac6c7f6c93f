/*
 * Reduces a clock reading to a seed for the generator.
 */
#include "Hasard.h"

namespace jeu {

std::uint32_t GrainHorloge(std::chrono::system_clock::time_point instant) {
    using namespace std::chrono;
    const auto depuisMinuit = instant - floor<days>(instant);
    // At most 86,399,999, so the cast to 32 bits loses nothing.
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(depuisMinuit).count());
}

std::uint32_t GrainHorloge() {
    return GrainHorloge(std::chrono::system_clock::now());
}

} // namespace jeu
