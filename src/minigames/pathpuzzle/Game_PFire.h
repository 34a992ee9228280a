#pragma once

#include "minigames/pathpuzzle/Game_PUnit.h"

/// A fire on its beat. It heeds the turns of its firewall and nothing else.
class Game_PFire : public Game_PUnit {
public:
    using Game_PUnit::Game_PUnit;

    void step(const Path_Grid& grid, int milliseconds) {
        if (const Game_PTile::Code turn = grid[cell()].myEnemyPath; turn != Game_PTile::BLOCK)
            movePath = turn;
        moveTo(SPEED, milliseconds);
    }

private:
    static constexpr double SPEED = 15;
};
