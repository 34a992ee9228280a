/*
 * Advances the bot until it fails or finishes. Once the wait is over, moveTo walks it, and each
 * tile that it reaches goes through enterTile, which may end the run, turn it or carry it
 * elsewhere.
 */
#include "minigames/pathpuzzle/Game_PPlayer.h"

using enum Game_PTile::Code;

namespace {
constexpr double SPEED = 16;
}

void Game_PPlayer::step(Path_Grid& grid, int milliseconds) {
    if (failStatus != NONE || hugeSuccess)
        return;
    if (ready > 0) {
        // Read again at every step, since a swap may change the start arrow; one that points at a
        // wall crashes the bot during the wait.
        movePath = grid[cell()].myPath;
        lookAhead(grid);
        ready -= milliseconds / 1000.0;
    } else if (moveTo(SPEED, milliseconds)) {
        enterTile(grid);
    }
}

void Game_PPlayer::enterTile(Path_Grid& grid) {
    Game_PTile& tile = grid[cell()];
    if (tile.myPath == FINISH) {
        hugeSuccess = true;
        return;
    }
    if (tile.clickable()) {
        tile.walled = false;
        // From 5, the fifth visit to an arrow ends the run.
        if (--tile.myHP == 0) {
            fail(CORRUPTED);
            return;
        }
        movePath = tile.myPath;
    } else if (tile.myPath == PORTAL1 || tile.myPath == PORTAL2) {
        setPos(grid.find(tile.myPath == PORTAL1 ? PORTAL2 : PORTAL1));
    } else if (tile.myPath == SWITCH) {
        grid.throwSwitch();
    }
    lookAhead(grid);
}

void Game_PPlayer::lookAhead(const Path_Grid& grid) {
    if (grabNextTile(grid, movePath).stopsBot())
        fail(CRASHED);
}
