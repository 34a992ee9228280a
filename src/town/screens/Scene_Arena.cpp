#include "town/screens/Scene_Arena.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "town/Game_Arena_Event.h"
#include "town/screens/Scene_Town.h"
#include "town/screens/Window_Arena.h"
#include "ui/Screens.h"
#include "world/Dungeon_Spot.h"

Scene_Arena::Scene_Arena(Scene_Town& town) : sTown(town) {
    add<Window_Arena>(*this);
}

void Scene_Arena::runBattle(const Game_Arena_Event& event) {
    sTown.destroy();
    // The dungeon takes its troop from the event, and the battle its tune.
    party().setArenaEvent(std::make_shared<Game_Arena_Event>(event));
    Game_System::sceneChange(*Screens::get().dungeon(Dungeon_Spot{.dungeon = DB_Map::ARENA}, true));
}
