#pragma once

#include "world/Game_Room.h"

class Room_Sectors;
struct Tile_Set;

/// The parts of a room that are only to be looked at.
namespace Room_Scenery {

/// `seed` picks the corner tiles of a tiled floor.
Game_Room::Pieces floor(const Tile_Set& set, const Room_Sectors& sectors, int seed);
Game_Room::Pieces cover(const Tile_Set& set, const Room_Sectors& sectors);

} // namespace Room_Scenery
