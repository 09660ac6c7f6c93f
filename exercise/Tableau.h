#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace jeu {

// A fixed array indexed from 1 to N, as every table of the exercise is.
template <typename T, std::size_t N> class Tableau {
public:
    constexpr T& operator[](std::size_t i) {
        assert(i >= 1 && i <= N);
        return valeurs[i - 1];
    }
    constexpr const T& operator[](std::size_t i) const {
        assert(i >= 1 && i <= N);
        return valeurs[i - 1];
    }
    constexpr auto begin() { return valeurs.begin(); }
    constexpr auto end() { return valeurs.end(); }
    constexpr auto begin() const { return valeurs.begin(); }
    constexpr auto end() const { return valeurs.end(); }
    friend constexpr bool operator==(const Tableau&, const Tableau&) = default;

    // Public, so that a table is an aggregate that starts zeroed and resets with = {}.
    std::array<T, N> valeurs{};
};

} // namespace jeu
