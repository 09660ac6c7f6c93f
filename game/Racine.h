#pragma once

#include <cstdint>

namespace jeu {

// The square root of a coefficient, truncated to a whole number. Worked out on
// whole numbers, so a perfect square always gives its exact root.
constexpr std::int32_t Racine(std::int32_t coef) {
    std::int32_t r = 0;
    while ((r + 1) * (r + 1) <= coef)
        ++r;
    return r;
}

} // namespace jeu
