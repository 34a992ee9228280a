#pragma once

#include <cmath>
#include <cstdint>

/// The seeded generator behind mazes, rooms and chest places: one seed, one layout. Seed 0 always draws the minimum.
class Park_Miller {
public:
    explicit Park_Miller(int seed) : myState(static_cast<std::uint32_t>(seed)) {}

    /// In [0, 1).
    double nextDouble() {
        myState = myState * MULTIPLIER % MODULUS;
        return static_cast<double>(myState) / MODULUS;
    }

    /// From `min` to `max`, both included.
    int nextIntRange(int min, int max) {
        const double low = min - 0.4999;
        const double high = max + 0.4999;
        return static_cast<int>(std::floor(low + (high - low) * nextDouble() + 0.5));
    }

private:
    static constexpr std::uint64_t MULTIPLIER = 16807;
    static constexpr std::uint64_t MODULUS = 2147483647;

    std::uint64_t myState;
};
