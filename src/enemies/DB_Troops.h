#pragma once

#include "enemies/Game_Troop.h"

#include <vector>

/// Who waits in the rooms of each dungeon.
namespace DB_Troops {

/// Draws a room's troop. `enemyLvl` is 0 for an empty room, 1 to 4 for ever larger groups and 5 for the boss room.
std::vector<Game_Troop> getTroops(int dungeonNum, int floorNum, int enemyLvl);

} // namespace DB_Troops
