#pragma once

#include "minigames/pathpuzzle/Game_PAV.h"
#include "minigames/pathpuzzle/Game_PCurrentTile.h"
#include "minigames/pathpuzzle/Game_PFire.h"
#include "minigames/pathpuzzle/Game_PLevel.h"
#include "minigames/pathpuzzle/Game_PPlayer.h"

#include <optional>

/// One attempt at a lock puzzle: the player swaps arrows to lead the bot to the finish.
class Game_Path {
public:
    explicit Game_Path(const Game_PLevel& level);

    void click(Path_Cell cell);
    /// After a failure only the enemies go on.
    void step(int milliseconds);

    const Path_Grid& grid() const { return myGrid; }
    const Game_PPlayer& bot() const { return myPlayer; }
    const std::vector<Game_PFire>& fires() const { return myFires; }
    const std::vector<Game_PAV>& avs() const { return myAVs; }
    const std::optional<Game_PCurrentTile>& selection() const { return myCurrentTile; }

private:
    void checkEnemyCollision();

    Path_Grid myGrid;
    Game_PPlayer myPlayer;
    std::vector<Game_PFire> myFires;
    std::vector<Game_PAV> myAVs;
    std::optional<Game_PCurrentTile> myCurrentTile;
};
