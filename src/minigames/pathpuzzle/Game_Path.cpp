#include "minigames/pathpuzzle/Game_Path.h"

#include <algorithm>

Game_Path::Game_Path(const Game_PLevel& level)
    : myGrid(level.map), myPlayer(level.start, Game_PLevel::START_SECONDS),
      myFires(level.fires.begin(), level.fires.end()), myAVs(level.avs.begin(), level.avs.end()) {}

void Game_Path::click(Path_Cell cell) {
    Game_PTile& tile = myGrid[cell];
    if (tile.isArrow() && !mySelection) {
        mySelection = {cell, tile.path};
        return;
    }
    if (tile.isArrow())
        std::swap(tile.path, myGrid[mySelection->cell].path);
    mySelection.reset();
}

void Game_Path::step(int milliseconds) {
    myPlayer.step(myGrid, milliseconds);
    for (Game_PFire& fire : myFires)
        fire.step(myGrid, milliseconds);
    for (Game_PAV& av : myAVs)
        av.step(myGrid, milliseconds);
    if (myPlayer.getFailStatus() != Game_PPlayer::NONE)
        return;

    myGrid.markRoute(myPlayer.cell());
    const auto hitsBot = [this](const Game_PUnit& enemy) { return enemy.hits(myPlayer); };
    if (std::ranges::any_of(myFires, hitsBot) || std::ranges::any_of(myAVs, hitsBot))
        myPlayer.fail(Game_PPlayer::DELETED);
}
