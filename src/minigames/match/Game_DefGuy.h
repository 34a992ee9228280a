#pragma once

#include "minigames/match/Game_DefUnit.h"

/// The hero at the foot of the lane. Nothing hurts him: the match is lost as soon as he is reached.
class Game_DefGuy : public Game_DefUnit {
public:
    Game_DefGuy() : Game_DefUnit(100, 0) {}
};
