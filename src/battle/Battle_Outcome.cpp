/*
 * Settles what a battle leaves behind. A victory pays loot, quest rewards, gold and points to the
 * party, and records them in the spoils for the victory screen; a defeat takes a share of the
 * gold. Each ending also restores the heroes' limits and clears status effects, though victory and
 * flight leave those of the fallen alone.
 */
#include "battle/Battle_Outcome.h"

#include "battle/Battle_Field.h"
#include "battle/Encounter.h"
#include "core/AchievementIds.h"
#include "core/Game_Hero_Data.h"
#include "town/DB_Events.h"

#include <algorithm>

namespace Battle_Outcome {
namespace {

constexpr int MOST_DROPS_PER_ENEMY = 2;
/// Each further lucky hero adds this much less, as a share of what the first adds.
constexpr double LUCK_FALLOFF = 0.25;
constexpr double DEFEAT_PENALTY = 0.1;

// Sums what the lucky heroes add to every drop chance, in party order. If LOOT_BONUS were 10, the
// first would add 10, the second 7 (7.5 cut down) and the third 5; no lucky hero adds less than 1.
int luckBonus() {
    int bonus = 0;
    int lucky = 0;
    for (const auto& hero : Game_System::Hero)
        if (hero->hasStatus(DB_StatusEffects::LUCK))
            bonus += std::max(static_cast<int>(DB_Data::LOOT_BONUS * (1 - lucky++ * LUCK_FALLOFF)), 1);
    return bonus;
}

// Pays and records in one step, so that the list matches what the party got.
void receive(Battle_Spoils& spoils, Game_Inventory prize) {
    party().addInventory(prize);
    spoils.received.push_back(prize);
}

/// The rarest drops get the first tries.
void rollLoot(Battle_Spoils& spoils, std::vector<Game_Enemy_Loot> loot, int bonus) {
    // Sorts its own copy by rising chance; entries of equal chance keep their order.
    std::ranges::stable_sort(loot, {}, &Game_Enemy_Loot::ratio);
    int drops = 0;
    for (const Game_Enemy_Loot& entry : loot) {
        // Once two drops are won, the remaining entries are no longer rolled.
        if (drops < MOST_DROPS_PER_ENEMY && DB_Data::roll(entry.ratio + bonus)) {
            receive(spoils, {entry.objectID, entry.objectLevel});
            ++drops;
        }
    }
}

void completeQuest(Battle_Spoils& spoils, const Game_Quest& quest, DB_Events::Side line) {
    for (const Game_Inventory reward : quest.getRewards())
        receive(spoils, reward);
    spoils.boss = quest.monsterId;
    party().killBoss(quest.cAfter, line);
    if (line == DB_Events::SQ) {
        party().progressSideQuest(quest.id, quest.nextId);
    } else {
        party().progressMainQuest(quest.id, quest.nextId);
        // Only a main quest passes on an unlock, which payWages() reads afterwards.
        spoils.unlock = quest.unlock;
    }
}

/// One battle settles one quest at most, whichever its boss beaten; a gem-match job is won so too.
void settleQuest(Battle_Spoils& spoils, const std::vector<Game_Troop>& troops) {
    const Game_Quest side = DB_Events::getQuest(party().getSideQuest());
    const Game_Quest main = DB_Events::getQuest(party().getMainQuest());
    for (const Game_Troop member : troops) {
        // When both quests want the same monster, the side quest is settled and the main quest has
        // to wait for another battle.
        if (side.monsterId == member.getID())
            return completeQuest(spoils, side, DB_Events::SQ);
        if (main.monsterId == member.getID())
            return completeQuest(spoils, main, DB_Events::MQ);
    }
}

void payWages(Battle_Spoils& spoils, const std::vector<Game_Enemy>& enemies) {
    int gold = 0;
    int points = 0;
    for (const Game_Enemy& enemy : enemies) {
        gold += enemy.getGoldDrop();
        points += enemy.getEXP();
    }
    party().addGold(gold);
    party().addPartyAP(points);

    // These entries are only for the list. Gold and points were paid above, so sending them
    // through receive() would be wrong.
    std::vector<Game_Inventory> wages;
    if (spoils.unlock == Game_Quest::U_ACCESSORY)
        wages.push_back({DB_Object::tACC});
    else if (spoils.unlock != Game_Quest::U_NONE)
        wages.push_back({DB_Object::tCLASS, spoils.unlock + 1});
    wages.push_back({DB_Object::tGOLD, gold});
    // Points are left out of the list when there are none, but gold is listed even at 0.
    if (points > 0)
        wages.push_back({DB_Object::tAP, points});
    // Put in front, so the list opens with any unlock, the gold and the points, followed by the
    // loot and the quest rewards.
    spoils.received.insert(spoils.received.begin(), wages.begin(), wages.end());
}

} // namespace

Battle_Spoils payVictory(const Battle_Field& field, const Encounter& encounter) {
    Game_System::addAchievement(DB_Achievements::ACH_FIRSTBATTLE);

    // The last form of an enemy pays, but its first is the one that the bestiary and the quests know.
    Battle_Spoils spoils;
    // Has to be read before standDown(), which clears the LUCK that it counts.
    const int bonus = luckBonus();
    for (const Game_Enemy& enemy : field.enemies())
        rollLoot(spoils, enemy.getLoot(), bonus);
    for (const Game_Troop member : encounter.troops)
        party().addBestiary(member.getID());
    // Comes before payWages(), which needs the unlock that a finished quest leaves in the spoils.
    settleQuest(spoils, encounter.troops);
    payWages(spoils, field.enemies());

    for (const auto& hero : Game_System::Hero)
        hero->addMP(static_cast<int>(hero->getMAXMP() * DB_Data::MANA_RESTORE));
    standDown();
    party().killDungeonEnemyDataOn(encounter.cellX, encounter.cellY);
    return spoils;
}

int payDefeat() {
    for (const auto& hero : Game_System::Hero) {
        // Resets the dead as well, unlike standDown().
        hero->resetStatusEffects();
        hero->restoreLimit();
    }
    // A tenth of the gold: from 250 the party loses 25 and keeps 225. The amount is returned for
    // the defeat screen.
    const int penalty = DB_Data::round(party().getGold() * DEFEAT_PENALTY);
    party().addGold(-penalty);
    return penalty;
}

void standDown() {
    for (const auto& hero : Game_System::Hero) {
        // The fallen keep their status effects, but their limits are restored like everyone's.
        if (!hero->isDead())
            hero->resetStatusEffects();
        hero->restoreLimit();
    }
}

} // namespace Battle_Outcome
