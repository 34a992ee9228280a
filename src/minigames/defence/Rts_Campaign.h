#pragma once

#include "core/Game_Inventory.h"

/// The party's progress through the mercenary campaign.
namespace Rts_Campaign {

/// Gives a newcomer the first two mercenaries, and answers whether the party was one.
bool welcome();

int nextLevel();
/// The mercenary that the next level asks for, or -1.
int requiredTower();
bool canStart();

/// Puts the rewards of a won level into the bags, and answers what they were.
std::vector<Game_Inventory> payRewards(int level);
/// Opens the level after the one just won. The extra level stays for good.
void advance();

} // namespace Rts_Campaign
