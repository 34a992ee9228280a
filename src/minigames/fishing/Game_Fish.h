#pragma once

/// How a fish bites and fights, and what it is worth. Chances are in percent.
struct Game_Fish {
    enum Size : int { SIZE_SMALL, SIZE_MEDIUM, SIZE_LARGE };

    int id = -1;
    /// The object that catching it pays.
    int fish = -1;
    Size size = SIZE_SMALL;
    /// The power that a tug takes off the line, and the chance of a tug in each tick.
    int str = 0;
    int agi = 0;
    /// The chance that it bites when the hook goes by, at a distance of `spawn` or more.
    int ratio = 0;
    int spawn = 0;
};
