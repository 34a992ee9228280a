#include "world/screens/Room_View.h"

#include "core/Game_System.h"
#include "world/Game_Room.h"

namespace {

constexpr Rect ROOM = {0, 0, Game_System::ROOM_PIXEL_WIDTH, Game_System::ROOM_PIXEL_HEIGHT};

void lay(const Game_Room::Pieces& pieces, Node& layer) {
    layer.mask = ROOM;
    for (const auto& [art, at] : pieces)
        layer.add<Clip>(art, at.x, at.y);
}

} // namespace

Room_View::Room_View(const Game_Room& room) {
    takesPointer = false;
    lay(room.floor, *layerBG);
    lay(room.cover, *layerSFX);
    for (const Game_DWall& wall : room.walls)
        if (!wall.mc().empty())
            addUnit(wall)->mask = wall.visiblePart();
}

void Room_View::sortUnits() {
    layerUnit->sortByDepth();
}
