#include "core/Game_System.h"
#include "playtest/Rig.h"
#include "ui/Screens.h"
#include "world/DB_Treasure.h"
#include "world/Dungeon_Spot.h"
#include "world/MapIds.h"

namespace {

int chestGuardedBy(int level) {
    constexpr int LAST_ID = 999;
    for (int id = 0; id <= LAST_ID; ++id)
        if (DB_Treasure::getTreasure(id).guard == level)
            return id;
    throw PlaytestFailure("no chest has that lock");
}

/// The chest with this lock, from 1 to 15, as if it stood in the first room of the first dungeon.
const Opener lockpick("lockpick LEVEL", [](Rig&, const Arguments& args) {
    const Dungeon_Spot spot = {.dungeon = DB_Map::CH1_FOREST1};
    Screens::get().dungeon(spot, true)->retire(); // fills the floor to come back to
    Game_System::sceneChange(*Screens::get().lockpick(chestGuardedBy(args.number(0)), spot));
});

const BusyMoment busy("lockpick", [](Rig& rig) {
    rig.open("newgame");
    rig.open("lockpick", {"11"});
    rig.wait(300);
});

} // namespace
