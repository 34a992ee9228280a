/*
 * Keeps the party's place in the campaign: the first mercenaries, the next level and what it asks
 * for, and the rewards. The level number is stored in the party and moves only through advance,
 * while payRewards takes its level from the caller.
 */
#include "minigames/defence/Rts_Campaign.h"

#include "core/AchievementIds.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "core/Id_List.h"
#include "minigames/defence/DB_Rts_CS.h"
#include "minigames/defence/RtsIds.h"
#include "units/ItemIds.h"

namespace Rts_Campaign {
bool welcome() {
    // Owning RTS_WAR is what marks a party as welcomed already.
    if (party().numInventory(DB_Items::RTS_WAR) > 0)
        return false;
    party().addInventory({DB_Items::RTS_WAR, 1});
    if (party().numInventory(DB_Items::RTS_ARCHER) == 0)
        party().addInventory({DB_Items::RTS_ARCHER, 1});
    return true;
}

int nextLevel() {
    return party().getRTSLevel();
}

int requiredTower() {
    return DB_Rts_CS::convertItemToTower(DB_Rts_CS::getRequiredTower(nextLevel()));
}

bool canStart() {
    return requiredTower() == DB_Rts::NONE || hasId(DB_Rts_CS::getTowers(), requiredTower());
}

std::vector<Game_Inventory> payRewards(int level) {
    // Read before the achievement is granted below, so the win that earns it still pays that
    // level's own rewards. Later wins pay REPEAT_REWARDS, whatever the level.
    const bool campaignWon = Game_System::achieved(DB_Achievements::ACH_RTS);
    auto rewards = DB_Rts_CS::getRewards(campaignWon ? DB_Rts_CS::REPEAT_REWARDS : level);
    for (const Game_Inventory reward : rewards)
        party().addInventory(reward);
    if (level == DB_Rts::LEVEL7)
        Game_System::addAchievement(DB_Achievements::ACH_RTS);
    return rewards;
}

void advance() {
    if (nextLevel() < DB_Rts::LEVEL8)
        party().setRTSLevel(nextLevel() + 1);
}

} // namespace Rts_Campaign
