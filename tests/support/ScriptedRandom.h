#pragma once

#include "runtime/Random.h"

#include <deque>
#include <initializer_list>

/// While it lives, the game draws the given numbers in order, and `otherwise` once they have run out.
class ScriptedRandom : public Random {
public:
    ScriptedRandom(std::initializer_list<double> draws = {}) : myDraws(draws) {}

    void queue(std::initializer_list<double> draws) { myDraws.insert(myDraws.end(), draws); }
    bool exhausted() const { return myDraws.empty(); }

    double otherwise = 0.5;

private:
    double draw() override {
        if (myDraws.empty())
            return otherwise;
        const double value = myDraws.front();
        myDraws.pop_front();
        return value;
    }

    std::deque<double> myDraws;
    Injected<Random> myInjection{*this};
};
