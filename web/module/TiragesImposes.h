#pragma once

#include "exercise/Hasard.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace jeu::page {

// Gives the reals it was handed, in order, and once they run out those of the
// source it stands before.
class TiragesImposes final : public Hasard {
public:
    explicit TiragesImposes(Hasard& suite) : suite_(suite) {}

    // n doubles, as the bytes of octets hold them. A sequence with a value that
    // no source of reals gives (below 0, from 1 on, not a number) is refused
    // whole, and the source goes on as before.
    void Imposer(const std::string& octets, std::size_t n) {
        std::vector<double> valeurs(n, 0.0);
        std::memcpy(valeurs.data(), octets.data(), std::min(octets.size(), n * sizeof(double)));
        if (!std::all_of(valeurs.begin(), valeurs.end(), [](double r) { return r >= 0 && r < 1; }))
            return;
        valeurs_ = std::move(valeurs);
        suivante_ = 0;
    }

    double Tirer() override {
        if (suivante_ < valeurs_.size())
            return valeurs_[suivante_++];
        return suite_.Tirer();
    }

private:
    Hasard& suite_;
    std::vector<double> valeurs_;
    std::size_t suivante_ = 0;
};

} // namespace jeu::page
