#pragma once

#include <algorithm>
#include <limits>

/// A sum that stops at the ends of int. For tallies that come from a saved game, which may hold any number.
constexpr int addCapped(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, Limits::min(), Limits::max()));
}
