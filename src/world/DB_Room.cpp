/*
 * Looks up the tile set, derives the room's sectors once and builds walls, floor and cover from
 * those same sectors, so that the three agree.
 */
#include "world/DB_Room.h"

#include "core/Id_List.h"
#include "world/Room_Scenery.h"
#include "world/Room_Sectors.h"
#include "world/Room_Walls.h"
#include "world/TileIds.h"

Game_Room DB_Room::getRoom(const Game_DCell& cell, int tile, bool isStartCell, bool isEndCell) {
    const Tile_Set* set = findRow(tileSets(), tile);
    if (!set)
        return {};

    const Room_Sectors sectors(cell, isStartCell || isEndCell, set->style == Tile_Set::Style::Outdoor);
    // The floor also gets a number from the cell: ID 7 at column 2, row 3 gives 12.
    Game_Room room = {
        .walls = Room_Walls::build(*set, sectors),
        .floor = Room_Scenery::floor(*set, sectors, cell.getID() + cell.getX() + cell.getY()),
        .cover = Room_Scenery::cover(*set, sectors),
    };
    if (tile == DB_Dungeon::TILE_NOOB && isStartCell)
        room.floor.push_back({"bgNoobFloor"});
    return room;
}

std::string_view DB_Room::getBGBattle(int tile) {
    const Tile_Set* set = findRow(tileSets(), tile);
    // An unknown tile set still gets a backdrop name.
    return set ? set->battleBG : "mcBattleBGPlaceholder";
}
