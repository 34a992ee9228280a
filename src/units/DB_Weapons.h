#pragma once

#include "units/Game_Equipment.h"
#include "units/WeaponIds.h"

/// Every weapon.
///
/// Saved heroes have these values folded into their stats, and taking a piece off subtracts them again. Changing one
/// therefore corrupts every save in which that piece is worn.
namespace DB_Weapons {

bool exists(int id);

/// A new record at that level, or at its top level if that is lower; an empty one for an id without a row.
Game_Equipment getWeapon(int id, int level);

} // namespace DB_Weapons
