/*
 * Checks the defence game's data tables and its campaign bookkeeping against numbers written out
 * by hand, without running a battle. The spawn queues of twelve levels are tallied, a group
 * generated by `spawnGeneric` is compared delay by delay, tower values are looked up with a list
 * of coupons, and the campaign is walked from its first level to the point where it repeats.
 * Levels and towers come from lookup functions, while the campaign test also changes the party and
 * the achievements, so its steps depend on their order.
 */
#include "minigames/defence/DB_Rts.h"

#include "core/AchievementIds.h"
#include "minigames/defence/DB_Rts_CS.h"
#include "minigames/defence/Rts_Campaign.h"
#include "support/FreshGame.h"
#include "units/ItemIds.h"

#include <map>

namespace {

using namespace DB_Rts;
using DefenceTables = FreshGame;

TEST_F(DefenceTables, TheQueuesHoldWhatTheyShould) {
    // Key under which tutorial entries are tallied; they are recognised by their row value and
    // never looked up as enemies.
    constexpr int STEPS = 0;
    using Totals = std::map<int, int>;
    // clang-format off
    const Totals seventh = {{EN01, 22}, {EN02, 14}, {EN03, 3}, {EN04, 3}, {EN05, 8}, {EN07, 12}, {EN11, 14}, {ENGOLD01, 11}, {BOSS8, 1}};
    // Indexed directly by the level constant, so the rows must stay in level order, starting at
    // LEVEL1.
    const Totals expected[] = {
        {{STEPS, 12}, {EN01, 25}, {ENGOLD01, 8}, {BOSS1, 1}},
        {{STEPS, 4}, {EN01, 17}, {EN02, 14}, {ENGOLD01, 6}, {BOSS2, 1}},
        {{EN01, 19}, {EN02, 22}, {EN04, 11}, {ENGOLD01, 7}, {BOSS4, 1}},
        {{EN01, 15}, {EN02, 22}, {EN03, 11}, {ENGOLD01, 7}, {BOSS3, 1}},
        {{EN01, 34}, {EN02, 21}, {EN03, 5}, {EN04, 4}, {EN05, 7}, {ENGOLD01, 7}, {BOSS5, 1}},
        {{EN01, 19}, {EN02, 15}, {EN04, 2}, {EN05, 7}, {EN07, 37}, {ENGOLD01, 9}, {BOSS7, 3}},
        seventh,
        seventh,
        {{EN01, 22}, {EN02, 14}, {EN04, 16}, {EN05, 4}, {EN06, 4}, {EN10, 6}, {EN11, 8}, {ENGOLD01, 14}, {BOSS9, 1}},
        {{EN01, 22}, {EN02, 14}, {EN03, 16}, {EN05, 4}, {EN06, 4}, {EN09, 6}, {EN11, 8}, {ENGOLD01, 14}, {BOSS10, 1}},
        {{EN01, 22}, {EN02, 14}, {EN03, 3}, {EN04, 3}, {EN05, 8}, {EN06, 4}, {EN07, 6}, {EN11, 14}, {EN12, 16}, {ENGOLD01, 16}, {BOSS11, 1}},
        {{EN01, 22}, {EN02, 19}, {EN03, 6}, {EN04, 6}, {EN05, 15}, {EN06, 10}, {EN07, 14}, {EN09, 10}, {EN10, 10}, {EN11, 10},
         {EN12, 10}, {ENGOLD01, 35}, {BOSS1, 1}, {BOSS2, 1}, {BOSS3, 1}, {BOSS4, 1}, {BOSS5, 1}, {BOSS6, 1}, {BOSS7, 1},
         {BOSS8, 1}, {BOSS9, 1}, {BOSS10, 1}, {BOSS12, 1}},
    };
    // clang-format on
    for (int level = LEVEL1; level <= LEVEL12; ++level) {
        Totals totals;
        for (const Game_Rts_Spawn& entry : getLevel(level).arrSpawn) {
            const bool isStep = entry.yPos == Game_Rts_Level::TUTORIAL;
            // A missing key starts at 0, so an enemy that no one expected adds a key of its own
            // and makes the comparison fail.
            ++totals[isStep ? STEPS : getEnemy(entry.type).id];
            // Up to LEVEL2, enemies keep to rows 2 to 4; later levels may use other rows.
            EXPECT_TRUE(isStep || level > LEVEL2 || (entry.yPos >= 2 && entry.yPos <= 4));
        }
        EXPECT_EQ(totals, expected[level]) << "level " << level + 1;
    }
}

TEST_F(DefenceTables, AMixedGroupQuickens) {
    Game_Rts_Level level;
    level.spawnGeneric(std::array<int, 2>{EN01, EN02}, 180, 90, 12);
    std::vector<int> delays;
    for (const Game_Rts_Spawn& entry : level.arrSpawn) {
        // The size before the push is the index of this entry, so indices 3, 7, 11 and 15 hold the
        // second kind.
        EXPECT_EQ(entry.type, delays.size() % 4 == 3 ? EN02 : EN01);
        delays.push_back(entry.distance);
    }
    // Twelve EN01 start at 180 and come 10 sooner each time until they stay at 90. Each EN02
    // repeats the delay of the EN01 before it, as in 180, 170, 160, 160.
    EXPECT_EQ(delays, (std::vector{180, 170, 160, 160, 150, 140, 130, 130, 120, 110, 100, 100, 90, 90, 90, 90}));
}

TEST_F(DefenceTables, CouponsImproveEveryTierOfTheirOwnFamily) {
    // One mixed list serves all the lookups, so each has to pick out what concerns its own tower.
    const std::vector<int> coupons = {UP_WAR01, UP_ARCHER01, UP_GUARD01, UP_GUARD02, UP_LIGHTNING01, T_ICE02};
    EXPECT_EQ(getTower(T_WAR02, coupons).attack, 62);
    EXPECT_EQ(getTower(T_ARCHER01, coupons).attack, 19);
    EXPECT_EQ(getTower(T_GUARD03, coupons).hp, 900);
    EXPECT_EQ(getTower(T_GUARD01, coupons).attackSpeed, 53);
    EXPECT_EQ(getTower(T_LIGHTNING01, coupons).spell.value, 168);
    EXPECT_EQ(getTower(T_ICE01, coupons).attackSpeed, 75);
    EXPECT_EQ(getFirstCoupon(T_HEAL01), UP_HEAL01);
    EXPECT_EQ(getFirstCoupon(T_ROGUE01), NONE);
    EXPECT_EQ(getTowerInfo(T_BARREL01), "\n");
}

TEST_F(DefenceTables, TheCampaignPaysEachLevelOnceAndThenRepeats) {
    EXPECT_TRUE(Rts_Campaign::welcome());
    EXPECT_FALSE(Rts_Campaign::welcome());
    for (int level = LEVEL1; level <= LEVEL7; ++level) {
        // These three wait for the mercenaries of side quests.
        EXPECT_EQ(Rts_Campaign::canStart(), level < LEVEL4 || level > LEVEL6) << level;
        // Paying and advancing go ahead even on the levels where canStart() has just answered
        // false.
        EXPECT_EQ(Rts_Campaign::payRewards(level), DB_Rts_CS::getRewards(level));
        Rts_Campaign::advance();
    }
    EXPECT_EQ(DB_Rts_CS::getTowers(), (std::vector<int>{T_FARM01, T_WAR01, T_ARCHER01, T_ICE01}));
    EXPECT_EQ(party().numInventory(DB_Items::UPGRADE1), 110);
    EXPECT_TRUE(Game_System::achieved(DB_Achievements::ACH_RTS));

    // LEVEL8 is the last stop: it still pays, but advancing from it leads back to it.
    EXPECT_GE(Rts_Campaign::payRewards(LEVEL8).size(), 2U);
    Rts_Campaign::advance();
    EXPECT_EQ(Rts_Campaign::nextLevel(), LEVEL8);
}

} // namespace
