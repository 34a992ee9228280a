#pragma once

#include "minigames/pathpuzzle/Game_PUnit.h"

/// The antivirus: it roams, and turns every arrow that it reaches the way it means to go next.
class Game_PAV : public Game_PUnit {
public:
    using Game_PUnit::Game_PUnit;

    void step(Path_Grid& grid, int milliseconds);

private:
    void repoint(Path_Grid& grid);

    /// The seconds before it sets off.
    double ready = 5;
};
