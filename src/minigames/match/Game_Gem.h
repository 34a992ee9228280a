#pragma once

/// A gem's cell is where it is going; `x` and `y` are where it is drawn on the way.
struct Game_Gem {
    static constexpr int NO_TYPE = -1;

    int serial = 0;
    int type = NO_TYPE;
    int x = 0;
    int y = 0;
    bool isSelected = false;
    /// It stands in a run, and goes with the next removal.
    bool isDestroy = false;
};
