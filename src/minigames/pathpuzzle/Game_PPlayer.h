#pragma once

#include "minigames/pathpuzzle/Game_PUnit.h"

/// The bot. Nobody steers it: it waits a little, and then goes wherever the arrows send it.
class Game_PPlayer : public Game_PUnit {
public:
    enum Failure : int {
        NONE,
        CORRUPTED, ///< it entered a worn-out arrow
        CRASHED,   ///< its way is blocked
        DELETED,   ///< an enemy touched it
    };

    Game_PPlayer(Path_Cell start, double waitSeconds) : Game_PUnit(start), ready(waitSeconds) {}

    void step(Path_Grid& grid, int milliseconds);
    void fail(Failure failure) { failStatus = failure; }
    Failure getFailStatus() const { return failStatus; }
    bool success() const { return hugeSuccess; }

private:
    void enterTile(Path_Grid& grid);
    void lookAhead(const Path_Grid& grid);

    double ready;
    Failure failStatus = NONE;
    bool hugeSuccess = false;
};
