#pragma once

#include "world/Game_DWall.h"

#include <vector>

class RoomSectors;
struct TileSet;

/// Where the wall pieces of a room stand.
namespace RoomWalls {

std::vector<Game_DWall> build(const TileSet& set, const RoomSectors& sectors);

} // namespace RoomWalls
