/*
 * Builds enemies by id and checks the records that come out, first across the whole range of ids
 * and then for chosen rows. `getEnemy` reads the hard mode of the current party, so the mode has
 * to be set before an enemy is built. An id inside the range but without a row gives a bare record
 * with an empty name, while an id beyond the range gives no record at all.
 */
#include "enemies/DB_Enemy.h"

#include "core/DB_Object.h"
#include "enemies/DB_Enemy_Bestiary.h"
#include "enemies/DB_Enemy_Common.h"
#include "enemies/DB_Enemy_Walkers.h"
#include "support/FreshGame.h"
#include "support/ScriptedRandom.h"
#include "units/DB_Spells.h"
#include "units/ItemIds.h"

using namespace DB_Enemy;
using Status = DB_StatusEffects::Id;

using Enemies = FreshGame;

TEST_F(Enemies, EveryRowBuildsSoundlyInBothModes) {
    // Both modes go over the same ids, and the count at the end must be the same in each.
    for (const bool hard : {false, true}) {
        party().setHardMode(hard);
        int rows = 0;
        // Every id from -1 to 999 gives a record, bare or not, so the result can be dereferenced
        // unchecked. From 1000 on there is none.
        for (int id = -1; id < 1000; ++id) {
            SCOPED_TRACE(id);
            const Game_Enemy enemy = *getEnemy(id);
            if (enemy.getUnitName().empty())
                continue;
            ++rows;
            EXPECT_TRUE(isRecordable(id));
            EXPECT_GT(enemy.getHP(), 0);
            EXPECT_FALSE(enemy.getBattlerGraphic().empty());
            // The plain attack is allowed by its own number, apart from the spells that must
            // exist.
            for (const Game_Enemy_Move& move : enemy.getMoves())
                EXPECT_TRUE(move.spellNum() == DB_Spells::M_ATTACK || DB_Spells::exists(move.spellNum()));
            // Gold stands in the loot and steal lists under the type number `tGOLD` in place of an
            // object id, so it is let through before the lookup.
            for (const auto& spoils : {enemy.getLoot(), enemy.getSteal()})
                for (const Game_Enemy_Loot& spoil : spoils)
                    EXPECT_TRUE(spoil.objectID == DB_Object::tGOLD || DB_Object::exists(spoil.objectID));
            // The value -1 means that no form follows. Otherwise the next form must be a living
            // enemy with the same boss rank, so that a fight does not change its kind halfway.
            if (enemy.getNextForm() != -1) {
                const Game_Enemy next = *getEnemy(enemy.getNextForm());
                EXPECT_GT(next.getHP(), 0);
                EXPECT_EQ(next.isBoss(), enemy.isBoss());
            }
        }
        // 355 named rows in all. Adding or removing an enemy changes one of the two parts.
        EXPECT_EQ(rows, 251 + 104); // the arena has the 104
    }
}

TEST_F(Enemies, EachHundredHasItsTableAndNothingLiesBeyondTheArena) {
    // Holds the edges of the id range and the last ids of two hundreds, with one real enemy among
    // them.
    const struct {
        int id;
        std::string_view name; ///< empty for a bare record
    } cases[] = {{-1, ""}, {99, ""}, {100, "Fire Slime"}, {799, ""}, {855, ""}, {999, ""}};
    for (const auto& [id, name] : cases) {
        const std::optional<Game_Enemy> enemy = getEnemy(id);
        // Asserted and not just expected, because the next line dereferences the optional.
        ASSERT_TRUE(enemy) << id;
        EXPECT_EQ(enemy->getUnitName(), name) << id;
    }
    EXPECT_FALSE(getEnemy(800)->getUnitName().empty());
    // An empty optional, unlike the nameless record that 999 gives.
    EXPECT_FALSE(getEnemy(1000));
    EXPECT_FALSE(getEnemy(123'456));
}

TEST_F(Enemies, StatsAreCutFromTheRankOfTheMode) {
    const struct {
        int id;
        bool hard;
        // In the order HP, attack, magic, speed, EXP and gold. SLIME1 in normal mode has 54 HP, 12
        // attack, 13 magic and 22 speed, and yields 4 EXP and 15 gold.
        std::vector<int> stats;
    } cases[] = {
        {SLIME1, false, {54, 12, 13, 22, 4, 15}},
        {SLIME1, true, {900, 222, 250, 300, 500, 100}},
        {KINGSLIME, false, {450, 16, 23, 30, 0, 0}},
        {MALLOC, false, {4800, 142, 142, 112, 595, 840}},
        {MALLOC, true, {33600, 1071, 1071, 840, 10200, 2520}},
        {SNAKEQUEEN, true, {45000, 1333, 1333, 1400, 14700, 1820}},
        {RITA, false, {12000, 450, 450, 247, 5500, 1200}},
        {WATERTITAN, true, {77000, 1666, 1666, 1000, 16800, 2880}},
        {G_2, false, {13500, 500, 500, 459, 17500, 3500}},
        {SERAPH2, true, {117000, 3000, 3000, 2040, 36000, 7200}},
        {EX_KOOHII1, true, {825, 60, 60, 82, 120, 300}},
    };
    for (const auto& [id, hard, stats] : cases) {
        // Set for every case, since the cases switch back and forth between the modes.
        party().setHardMode(hard);
        const Game_Enemy e = *getEnemy(id);
        EXPECT_EQ(std::vector({e.getHP(), e.getAttack(), e.getMagic(), e.getSpeed(), e.getEXP(), e.getGoldDrop()}),
                  stats)
            << id;
    }
}

TEST_F(Enemies, ARowBuildsOnItsFamilyAndTheBossResistances) {
    EXPECT_EQ(getEnemy(LOTUSKING)->getStatusResist(Status::CONFUSE), 210);
    EXPECT_EQ(getEnemy(RITA)->getStatusResist(Status::SLEEP), 75);
    EXPECT_EQ(getEnemy(CHIMERA1)->getElementResists()[DB_Element::WIND], 75);
    EXPECT_EQ(getEnemy(WISP1)->getMoves().size(), 3u);
    // The two wisps differ here: only the second starts with the status FIRST.
    EXPECT_FALSE(getEnemy(WISP1)->hasStatus(Status::FIRST));
    EXPECT_TRUE(getEnemy(WISP2)->hasStatus(Status::FIRST));
}

TEST_F(Enemies, LootPresetsSkipWhatAChapterLacks) {
    const auto chances = [](const Game_Enemy& enemy) {
        std::vector<double> percents;
        for (const Game_Enemy_Loot& drop : enemy.getLoot())
            percents.push_back(drop.ratio);
        return percents;
    };
    Game_Enemy early;
    // The preset goes into a blank enemy, so the list holds nothing but its own drops. Five come
    // out here, against the seven that SERAPH2 carries.
    DB_Enemy_Common::getCommonLoot(early, 1, 3);
    EXPECT_EQ(chances(early), std::vector<double>({1, 8, 30, 25, 10}));
    EXPECT_EQ(chances(*getEnemy(SERAPH2)), std::vector<double>({25, 20, 25, 20, 85, 40, 25}));
}

TEST_F(Enemies, OnlyTheLastFormOfAnArenaSlotPays) {
    // Created before the first enemy is built, so that it already governs any random draw made
    // while building.
    ScriptedRandom random{0.99, 0};
    const Game_Enemy first = *getEnemy(NORM1_1);
    EXPECT_EQ(first.getUnitName(), "Skeleton Armor");
    EXPECT_EQ(first.getNextForm(), NORM1_2);
    // A form with another one to follow carries no loot and no gold, or a single slot would pay
    // several times.
    EXPECT_TRUE(first.getLoot().empty());
    EXPECT_EQ(first.getGoldDrop(), 0);

    const Game_Enemy last = *getEnemy(NORM2_5);
    EXPECT_EQ(std::pair(last.getGoldDrop(), last.getEXP()), std::pair(1000, 525));
    EXPECT_EQ(last.getLoot().at(4), (Game_Enemy_Loot{DB_Items::UPGRADE1, 7, 100}));

    EXPECT_EQ(getEnemy(BOSS1_1)->getNextForm(), BOSS1_2);
    EXPECT_EQ(getEnemy(BOSS1_2)->isBoss(), Game_Enemy::NORMAL);
    // Compared with the enemy it is modelled on and not with a number, so the test keeps holding
    // if the gold of KINGSLIME_2 changes.
    EXPECT_EQ(getEnemy(BOSS1_2)->getGoldDrop(), 2 * getEnemy(KINGSLIME_2)->getGoldDrop());
    EXPECT_FALSE(getEnemy(BOSS11_1)->getLoot().empty());
}

// Needs no fresh game, as the walker is looked up by id alone.
TEST(Walkers, FollowTheirFamilyAndBossesStandStill) {
    EXPECT_FALSE(getWalker(BIRD2).gait.aggressive);
    EXPECT_TRUE(getWalker(CHIMERA1).gait.aggressive);
    EXPECT_EQ(getWalker(CHIMERA1).side, 64);
    EXPECT_FALSE(getWalker(KINGSLIMEX).gait.moving);
    EXPECT_EQ(getWalker(BOSSX15_1).clip, "mcEnemyArena");
}
