#pragma once

#include "core/Game_Inventory.h"
#include "town/Game_Quest.h"

#include <optional>
#include <vector>

class Battle_Field;
struct Encounter;

/// What a victory has paid, for the player to see.
struct Battle_Spoils {
    /// What was unlocked, the gold, the skill points, the loot and the quest's rewards, in that order.
    std::vector<Game_Inventory> received;
    /// The enemy id of the boss whose fall has completed a quest.
    std::optional<int> boss;
    int unlock = Game_Quest::U_NONE;
};

/// What each way out of a battle does to the party.
namespace Battle_Outcome {

Battle_Spoils payVictory(const Battle_Field& field, const Encounter& encounter);
/// Takes a tenth of the gold, and answers how much that was.
int payDefeat();
/// Ends what lasts only for one battle: the statuses of the living, and the wait for the next ultimate.
void standDown();

} // namespace Battle_Outcome
