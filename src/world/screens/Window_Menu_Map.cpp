#include "world/screens/Window_Menu_Map.h"

#include "world/screens/Game_DMiniMap.h"
#include "world/screens/Scene_Dungeon.h"

namespace {
constexpr Point MAP = {272, 96};
constexpr double MAP_SCALE = 2;
} // namespace

Window_Menu_Map::Window_Menu_Map(Scene_Dungeon& dungeon) : Window_Dungeon(dungeon, "Area Map") {
    add<Clip>("fAreaMap");
    const auto map = add<Game_DMiniMap>();
    map->refreshLargeMM(dungeon.exploration());
    map->moveTo(MAP);
    map->setScale(MAP_SCALE);
    // A large floor reaches the top of the screen, and must not hide BACK.
    addChild(frame());
}
