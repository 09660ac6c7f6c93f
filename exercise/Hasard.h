#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace jeu {

// A source of reals r, uniformly distributed, with 0 <= r < 1, one per call.
// The list generator takes every random value it needs from such a source.
class Hasard {
public:
    virtual ~Hasard() = default;
    virtual double Tirer() = 0;
};

// The program's own source. Each value is built from the top 53 bits of one
// 64-bit draw, so it is a multiple of 2^-53 and never reaches 1.0.
class HasardProgramme final : public Hasard {
public:
    void Semer(std::uint32_t graine) { generateur_.seed(graine); }
    double Tirer() override { return VersReel(generateur_()); }

    // The real in [0, 1) made of the 53 high bits of a 64-bit draw.
    static constexpr double VersReel(std::uint64_t bits) {
        return static_cast<double>(bits >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 generateur_;
};

// The seed of a run: the time of day in universal time, in milliseconds since
// midnight. The date plays no part, so two runs started at the same time of day
// draw the same lists.
std::uint32_t GrainHorloge(std::chrono::system_clock::time_point instant);
std::uint32_t GrainHorloge();

} // namespace jeu
