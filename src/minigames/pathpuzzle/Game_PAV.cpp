#include "minigames/pathpuzzle/Game_PAV.h"

#include "runtime/Random.h"

#include <vector>

using enum Game_PTile::Code;

namespace {
constexpr double SPEED = 10;
}

void Game_PAV::step(Path_Grid& grid, int milliseconds) {
    if (movePath == BLOCK)
        repoint(grid);
    // It never aims at a wall, but a firewall can carry it into one, which then becomes an arrow.
    if (ready > 0)
        ready -= milliseconds / 1000.0;
    else if (moveTo(SPEED, milliseconds) && grid[cell()].myPath < Game_PTile::CONTINUE)
        repoint(grid);
}

void Game_PAV::repoint(Path_Grid& grid) {
    std::vector<Game_PTile::Code> ways;
    for (const Game_PTile::Code way : Game_PTile::ARROWS)
        if (const Game_PTile::Code ahead = grabNextTile(grid, way).myPath; ahead != BLOCK && ahead != FINISH)
            ways.push_back(way);
    movePath = grid[cell()].myPath = Random::pick(ways);
}
