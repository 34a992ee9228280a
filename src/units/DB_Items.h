#pragma once

#include "units/Game_Item.h"
#include "units/ItemIds.h"

#include <string_view>

/// Every item: what heals, what is thrown, what upgrades, what is brewed and what is only kept.
namespace DB_Items {

/// The one effect that is no clip of the library: the battle drops the party's own pet on the enemies instead.
constexpr std::string_view PET_EFFECT = "Game_Pet_Effect";

bool exists(int id);

/// A new record, whose kind follows from its id; an empty one for an id without a row.
Game_Item getItem(int id);

/// Whether objects of this kind (not id) count as items for ITEMPLUS and show a quantity when they pop up.
bool isItemType(int type);

/// The skill that a hero needs to throw this bomb; -1 for anything that is no bomb.
int getBombType(int id);

} // namespace DB_Items
