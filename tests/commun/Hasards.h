#pragma once

#include "exercise/Hasard.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace jeu::essai {

// Gives the values it was handed, in order; running out is a fault of the test.
class HasardSuite final : public Hasard {
public:
    explicit HasardSuite(std::vector<double> valeurs) : valeurs_(std::move(valeurs)) {}
    double Tirer() override {
        if (suivante_ >= valeurs_.size())
            throw std::out_of_range("HasardSuite: no value left");
        return valeurs_[suivante_++];
    }
    std::size_t Tirees() const { return suivante_; }

private:
    std::vector<double> valeurs_;
    std::size_t suivante_ = 0;
};

// A seeded source: each value is one 32-bit draw of std::mt19937 divided by 2^32,
// so it lies in [0, 1) and never reaches 1.
class HasardGraine final : public Hasard {
public:
    explicit HasardGraine(std::mt19937& generateur) : generateur_(generateur) {}
    double Tirer() override { return static_cast<double>(generateur_()) * 0x1.0p-32; }

private:
    std::mt19937& generateur_;
};

// Thirty values that draw the list
//   9x², 4, 12x, 25x², -1, 10x, -30x, -x², -20x, 4x²
// (bases 3, 1, 5, 2, the second 3 being drawn again; entry 1 drawn twice).
inline std::vector<double> TiragesExemple() {
    return {0.20, 0.21, 0.05, 0.40, 0.10,                                      // bases
            0.90, 0.60, 0.30, 0.75, 0.15, 0.55, 0.80, 0.95, 0.05, 0.45, 0.70,  // signs 1 to 11
            0.20, 0.50, 0.85,                                                  // signs 12 to 14
            0.03, 0.97, 0.25, 0.52, 0.80, 0.04, 0.40, 0.16, 0.31, 0.62, 0.70}; // terms
}

} // namespace jeu::essai
