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
        return valeurs_[i - 1];
    }
    constexpr const T& operator[](std::size_t i) const {
        assert(i >= 1 && i <= N);
        return valeurs_[i - 1];
    }
    static constexpr std::size_t taille() { return N; }
    constexpr auto begin() { return valeurs_.begin(); }
    constexpr auto end() { return valeurs_.end(); }
    constexpr auto begin() const { return valeurs_.begin(); }
    constexpr auto end() const { return valeurs_.end(); }
    friend constexpr bool operator==(const Tableau&, const Tableau&) = default;

    std::array<T, N> valeurs_{};
};

} // namespace jeu
