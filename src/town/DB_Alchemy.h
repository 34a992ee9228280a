#pragma once

#include "town/Game_Alchemy.h"

#include <optional>

/// What can be made of what, and what equipment falls apart into. A recipe goes by the id of its result.
namespace DB_Alchemy {

/// C_GEM is the dismantling tab, and has no recipes.
enum Category : int { C_BOMB, C_WEAPON, C_ARMOR, C_ITEM, C_GEM };

/// An empty recipe for an id that cannot be made.
Game_Alchemy getAlchemy(int id);
/// The recipes of a tab, in its order.
std::optional<std::vector<int>> getList(int category);

/// What one piece gives back, whatever its level.
std::vector<Game_Inventory> getDismantle(int id);
/// Half the Scrap Metal that it takes to raise a piece to `level`.
int calcScrapLevel(double cost, double costGrowth, int level);
/// The Scrap Metal that a piece's base price is worth.
int calcScrapPrice(int id);

} // namespace DB_Alchemy
