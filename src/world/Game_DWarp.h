#pragma once

#include "world/Game_DUnit.h"

/// An unseen pad in a floor's warp cell, which offers the way back to town.
class Game_DWarp : public Game_DUnit {
public:
    // Where the hero is set down while he is asked, clear of the pad.
    static constexpr int HERO_X = 308;
    static constexpr int HERO_Y = 304;

    Game_DWarp() : Game_DUnit("", 128, 64) {
        x = 304;
        y = 208;
    }
};
