/*
 * Puts a new game in place: fresh hero data, zeroed achievement counters, the starting purse and
 * quests, and four newly made heroes.
 */
#include "core/DB_Data.h"

#include "core/AchievementIds.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "runtime/Random.h"
#include "units/DB_Hero.h"
#include "units/ItemIds.h"

namespace DB_Data {

namespace {

constexpr int STARTING_GOLD = 100;
constexpr Game_Inventory STARTING_POTIONS = {DB_Items::HPOT1, 3};

// Every floor of every dungeon is known to come out well from these seeds.
constexpr int FIRST_SEED = 101;
// With FIRST_SEED this gives the seeds 101 to 199. Widening the range would bring in seeds that
// the remark above does not vouch for.
constexpr int NUM_SEEDS = 99;

} // namespace

void runInit() {
    Game_System::Hero_Data = std::make_shared<Game_Hero_Data>();
    Game_System::Achievements.assign(DB_Achievements::NUM_ACHIEVEMENTS, 0);
    runFirstTimeRun();

    Game_System::Hero.clear();
    Game_System::Hero_Inactive.clear();
    // All four join as active heroes. startingParty therefore has to run after this, or the three
    // it benches would be put back.
    for (const int id : {DB_Hero::HERO1, DB_Hero::HERO2, DB_Hero::HERO3, DB_Hero::HERO4})
        Game_System::Hero.push_back(std::make_shared<Game_Hero>(DB_Hero::getHero(id)));
}

void runFirstTimeRun() {
    party().addGold(STARTING_GOLD);
    party().addInventory(STARTING_POTIONS);
    randomizeSeed();
    party().setMainQuest(STARTING_QUEST);
    party().setSideQuest(DB_Events::NO_QUEST);
}

void startingParty() {
    for (const int id : {DB_Hero::HERO2, DB_Hero::HERO3, DB_Hero::HERO4})
        Party_Roster::removeParty(id);
}

void randomizeSeed() {
    party().setRandomSeed(FIRST_SEED + Random::below(NUM_SEEDS));
}

} // namespace DB_Data
