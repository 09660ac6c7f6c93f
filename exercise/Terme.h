#pragma once

#include <cstdint>
#include <string>

namespace jeu {

// One algebraic term: (+1 if positif, else -1) * coef * x^degre.
// coef is the absolute value (at least 1), degre is 0, 1 or 2.
struct TTerme {
    bool positif = false;
    std::int32_t coef = 0;
    std::int32_t degre = 0;

    friend constexpr bool operator==(const TTerme&, const TTerme&) = default;
};

// The square sign: the single Windows-1252 byte 0xB2.
inline constexpr char carre = '\xB2';

// The text form of a term in Windows-1252: -4x², 12x, x², 1 ...
std::string TexteTerme(const TTerme& t);

} // namespace jeu
