#pragma once

#include "runtime/Geometry.h"

/// Someone on the defence lane. The hero stands at (0, 0), and y grows toward him.
class Game_DefUnit {
public:
    Game_DefUnit(int fullHP, double speed) : hp(fullHP), maxhp(fullHP), spd(speed) {}

    /// Below 0 by what the last blow had to spare.
    int getHP() const { return hp; }
    int getMAXHP() const { return maxhp; }
    void addHP(int amount) { hp += amount; }
    /// In pixels a step.
    double getSPD() const { return spd; }

    Point position;

private:
    int hp;
    int maxhp;
    double spd;
};
