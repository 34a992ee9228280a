#pragma once

#include "core/Game_Inventory.h"

/// The story of the mercenary campaign: what each level asks for and what it pays.
namespace DB_Rts_CS {

/// Stands in for a level's id once the campaign has been won.
constexpr int REPEAT_REWARDS = 999;

/// The key item without which a level cannot be started, or -1.
int getRequiredTower(int level);
/// The mercenary that a key item hires, or -1.
int convertItemToTower(int item);
/// Those of REPEAT_REWARDS are drawn afresh each time.
std::vector<Game_Inventory> getRewards(int level);

/// The mercenaries whose items the party holds, in the order of the hiring bar.
std::vector<int> getTowers();
/// Their second tiers, and then the party's coupons.
std::vector<int> getUpgrades();

} // namespace DB_Rts_CS
