#pragma once

#include "units/ArmorIds.h"
#include "units/Game_Equipment.h"

/// Every armour piece and accessory.
///
/// Saved heroes have these values folded into their stats, and taking a piece off subtracts them again. Changing one
/// therefore corrupts every save in which that piece is worn.
namespace DB_Armors {

bool exists(int id);

/// A new record at that level, or at its top level if that is lower; an empty one for an id without a row.
Game_Equipment getArmor(int id, int level);

} // namespace DB_Armors
