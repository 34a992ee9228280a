#pragma once

#include "world/Game_Room.h"

class RoomSectors;
struct TileSet;

/// The parts of a room that are only to be looked at.
namespace RoomScenery {

/// `seed` picks the corner tiles of a tiled floor.
Game_Room::Pieces floor(const TileSet& set, const RoomSectors& sectors, int seed);
Game_Room::Pieces cover(const TileSet& set, const RoomSectors& sectors);

} // namespace RoomScenery
