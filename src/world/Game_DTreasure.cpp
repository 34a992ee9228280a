/*
 * Opens a chest on the first frame of contact, pays its items to the party and records its id
 * there, which decides whether a chest built later starts open.
 */
#include "world/Game_DTreasure.h"

#include "core/AchievementIds.h"
#include "core/Game_Feedback.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"

namespace {

constexpr int SIZE = 32;

std::string_view clipOf(const Game_Treasure& treasure) {
    if (treasure.key != Game_Treasure::NONE)
        return "mcDungeonTreasure3";
    return treasure.guard != Game_Treasure::NONE ? "mcDungeonTreasure2" : "mcDungeonTreasure";
}

} // namespace

Game_DTreasure::Game_DTreasure(Game_Treasure treasure)
    : Game_DUnit(clipOf(treasure), SIZE, SIZE), myTreasure(std::move(treasure)),
      bOpen(party().getTreasure(myTreasure.id)) {
    x = Game_System::ROOM_PIXEL_WIDTH_HALF;
    y = Game_System::ROOM_PIXEL_HEIGHT_HALF;
}

bool Game_DTreasure::isLocked() const {
    // A guard overrides the key: a chest with both is never locked, though clipOf still picks its
    // clip by the key.
    const bool needsKey = myTreasure.key != Game_Treasure::NONE && myTreasure.guard == Game_Treasure::NONE;
    return !bOpen && needsKey && party().numInventory(myTreasure.key) <= 0;
}

Game_DTreasure::Answer Game_DTreasure::runCheckPlayer(const Game_DUnit& hero) {
    // Stores this frame's contact and takes out the last one, ahead of every return. A hero who
    // stays on a locked chest gets Locked once, and has to step off and touch it again to open it.
    const bool wasTouching = std::exchange(colPlayer, collision(hero));
    if (bOpen || !colPlayer || wasTouching)
        return Answer::None;
    if (isLocked())
        return Answer::Locked;
    open();
    return Answer::Opened;
}

void Game_DTreasure::open() {
    bOpen = true;
    Game_System::feedback()->playSound("Sound_Receive");
    // The list of opened chests takes the id once for each thing paid out, as saves have always held it.
    for (const Game_Inventory item : myTreasure.arrItems) {
        party().addInventory(item);
        party().addTreasure(myTreasure.id);
    }
    if (myTreasure.guard != Game_Treasure::NONE)
        Game_System::addAchievement(DB_Achievements::ACH_LOCK);
}
