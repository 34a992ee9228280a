#include "world/screens/Window_Menu_Map.h"

#include "world/screens/Game_DMiniMap.h"
#include "world/screens/Scene_Dungeon.h"

namespace {
constexpr Point MAP = {272, 96};
constexpr double MAP_SCALE = 2;
/// Inside the studded rim of the frame's panel: rooms further out are cut off there.
constexpr Rect FIELD = {15, 51, 770, 382};
} // namespace

Window_Menu_Map::Window_Menu_Map(Scene_Dungeon& dungeon) : Window_Dungeon(dungeon, "Area Map") {
    add<Clip>("fAreaMap");
    const auto field = add<Node>();
    field->mask = FIELD;
    const auto map = field->add<Game_DMiniMap>();
    map->refreshLargeMM(dungeon.exploration());
    map->moveTo(MAP);
    map->setScale(MAP_SCALE);
    // A large floor reaches the top of the screen, and must not hide BACK.
    addChild(frame());
}
