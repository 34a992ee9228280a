#include "minigames/pathpuzzle/Game_PPlayer.h"

using enum Game_PTile::Code;

namespace {
constexpr double SPEED = 16;
}

void Game_PPlayer::step(Path_Grid& grid, int milliseconds) {
    if (failStatus != NONE || hugeSuccess)
        return;
    if (ready > 0) {
        movePath = grid[cell()].path;
        lookAhead(grid);
        ready -= milliseconds / 1000.0;
    } else if (walk(SPEED, milliseconds)) {
        enterTile(grid);
    }
}

void Game_PPlayer::enterTile(Path_Grid& grid) {
    Game_PTile& tile = grid[cell()];
    if (tile.path == FINISH) {
        hugeSuccess = true;
        return;
    }
    if (tile.isArrow()) {
        tile.walled = false;
        if (--tile.hp == 0) {
            fail(CORRUPTED);
            return;
        }
        movePath = tile.path;
    } else if (tile.path == PORTAL1 || tile.path == PORTAL2) {
        setPos(grid.find(tile.path == PORTAL1 ? PORTAL2 : PORTAL1));
    } else if (tile.path == SWITCH) {
        grid.throwSwitch();
    }
    lookAhead(grid);
}

void Game_PPlayer::lookAhead(const Path_Grid& grid) {
    if (grid[cell().toward(movePath)].stopsBot())
        fail(CRASHED);
}
