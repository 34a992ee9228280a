#pragma once

#include "world/Game_Treasure.h"
#include "world/TreasureIds.h"

/// The chests: the dungeons' fixed rewards.
namespace DB_Treasure {

bool exists(int id);
/// An id without a row gives an empty chest.
Game_Treasure getTreasure(int id);

} // namespace DB_Treasure
