#pragma once

#include "world/Game_Room.h"
#include "world/Tile_Set.h"

#include <span>

class Game_DCell;

/// Turns a cell of a floor into a room. Nothing is stored: the same cell always gives the same room.
namespace DB_Room {

std::span<const Tile_Set> tileSets();

/// An empty room for a tile set that does not exist.
Game_Room getRoom(const Game_DCell& cell, int tile, bool isStartCell, bool isEndCell);

/// The name of the backdrop for battles on a tile set.
std::string_view getBGBattle(int tile);

} // namespace DB_Room
