#pragma once

#include "world/Game_DWall.h"

#include <vector>

class Room_Sectors;
struct Tile_Set;

/// Where the wall pieces of a room stand.
namespace Room_Walls {

std::vector<Game_DWall> build(const Tile_Set& set, const Room_Sectors& sectors);

} // namespace Room_Walls
