#pragma once

#include "runtime/Injected.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>

/// The source of every chance in the game.
class Random {
public:
    virtual ~Random() = default;

    /// A uniform draw in [0, 1) from the injected source.
    static double next() { return Injected<Random>::get().draw(); }

    /// A uniform whole number in [0, count), from one draw.
    static int below(int count) { return static_cast<int>(next() * count); }

    /// One of a list that is not empty, all alike in chance, from one draw.
    template <class List>
    static auto& pick(List& list) {
        return std::data(list)[below(static_cast<int>(std::size(list)))];
    }
    static int pick(std::initializer_list<int> ids) { return pick<std::initializer_list<int>>(ids); }

private:
    virtual double draw() = 0;
};

/// The same seed gives the same draws on every machine (SplitMix64).
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : myState(seed) {}

    double draw() override {
        std::uint64_t bits = myState += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

private:
    std::uint64_t myState;
};
