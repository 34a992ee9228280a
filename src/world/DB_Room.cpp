#include "world/DB_Room.h"

#include "core/IdList.h"
#include "world/RoomScenery.h"
#include "world/RoomSectors.h"
#include "world/RoomWalls.h"
#include "world/TileIds.h"

Game_Room DB_Room::getRoom(const Game_DCell& cell, int tile, bool isStartCell, bool isEndCell) {
    const TileSet* set = findRow(tileSets(), tile);
    if (!set)
        return {};

    const RoomSectors sectors(cell, isStartCell || isEndCell, set->style == TileSet::Style::Outdoor);
    Game_Room room = {
        .walls = RoomWalls::build(*set, sectors),
        .floor = RoomScenery::floor(*set, sectors, cell.getID() + cell.getX() + cell.getY()),
        .cover = RoomScenery::cover(*set, sectors),
    };
    if (tile == DB_Dungeon::TILE_NOOB && isStartCell)
        room.floor.push_back({"bgNoobFloor"});
    return room;
}

std::string_view DB_Room::getBGBattle(int tile) {
    const TileSet* set = findRow(tileSets(), tile);
    return set ? set->battleBG : "mcBattleBGPlaceholder";
}
