#pragma once

#include "exercise/Hasard.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

// A random source that returns a given sequence of values, in order, and
// fails loudly when asked for more than it holds.
class HasardFixe final : public jeu::Hasard {
public:
    explicit HasardFixe(std::vector<double> valeurs) : valeurs_(std::move(valeurs)) {}

    double Tirer() override {
        if (suivant_ >= valeurs_.size())
            throw std::out_of_range("HasardFixe: sequence exhausted");
        return valeurs_[suivant_++];
    }
    std::size_t Tires() const { return suivant_; }

private:
    std::vector<double> valeurs_;
    std::size_t suivant_ = 0;
};
