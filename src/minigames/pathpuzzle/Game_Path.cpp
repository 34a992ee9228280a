/*
 * Runs one attempt on a grid that all units share. A step moves the bot, then the fires, then the
 * AVs, and only then tests for contact, so that it compares positions from the same moment.
 */
#include "minigames/pathpuzzle/Game_Path.h"

#include <algorithm>

Game_Path::Game_Path(const Game_PLevel& level)
    : myGrid(level.myMap), myPlayer(level.start, level.myStartTimer), myFires(level.fires.begin(), level.fires.end()),
      myAVs(level.avs.begin(), level.avs.end()) {}

void Game_Path::click(Path_Cell cell) {
    Game_PTile& tile = myGrid[cell];
    if (tile.clickable() && !myCurrentTile) {
        myCurrentTile = {cell, tile.myPath};
        return;
    }
    // Only the arrows change places; wear stays with each square. Picking the same square twice
    // swaps it with itself and so just deselects it.
    if (tile.clickable())
        std::swap(tile.myPath, myGrid[myCurrentTile->cell].myPath);
    myCurrentTile.reset();
}

void Game_Path::step(int milliseconds) {
    myPlayer.step(myGrid, milliseconds);
    for (Game_PFire& fire : myFires)
        fire.step(myGrid, milliseconds);
    for (Game_PAV& av : myAVs)
        av.step(myGrid, milliseconds);
    if (myPlayer.getFailStatus() != Game_PPlayer::NONE)
        return;

    // Redrawn at each step, because clicks and AVs turn arrows.
    myGrid.drawPlayerPath(myPlayer.cell());
    checkEnemyCollision();
}

void Game_Path::checkEnemyCollision() {
    const auto hitsBot = [this](const Game_PUnit& enemy) { return enemy.hit(myPlayer); };
    if (std::ranges::any_of(myFires, hitsBot) || std::ranges::any_of(myAVs, hitsBot))
        myPlayer.fail(Game_PPlayer::DELETED);
}
