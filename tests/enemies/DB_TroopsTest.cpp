/*
 * Asks `getTroops` for the enemies of a room, given a dungeon, a floor and a level from 0 to 5.
 * Level 0 is an empty room, levels 1 to 4 are ordinary fights and level 5 can bring a boss. The
 * answer also depends on the party's quests, its hard mode and its arena event, so each test sets
 * these before it asks.
 */
#include "enemies/DB_Troops.h"

#include "enemies/DB_Enemy.h"
#include "enemies/DB_Enemy_Walkers.h"
#include "support/FreshGame.h"
#include "support/ScriptedRandom.h"
#include "town/Game_Arena_Event.h"

using namespace DB_Enemy;
using namespace DB_Map;
using DB_Troops::getTroops;
using enum Game_Troop::SpawnType;
using Troop = std::vector<Game_Troop>;

using Troops = FreshGame;

TEST_F(Troops, EveryRoomOfEveryDungeonHoldsEnemiesThatCanWalkAndFight) {
    for (const bool hard : {false, true})
        for (int dungeon = 0; dungeon < NUM_NODES; ++dungeon)
            for (const int floor : {1, 2})
                for (int level = 0; level <= 5; ++level) {
                    party().setHardMode(hard);
                    const Troop troop = getTroops(dungeon, floor, level);
                    // Level 0 allows nobody and level 1 a single enemy, while higher levels allow
                    // up to six.
                    EXPECT_LE(std::ssize(troop), level <= 1 ? level : 6);
                    for (const Game_Troop member : troop) {
                        EXPECT_GT(getEnemy(member.getID())->getHP(), 0) << member.getID();
                        // The placeholder clip marks an enemy without a walking figure of its own.
                        EXPECT_NE(getWalker(member.getID()).clip, "mcEnemyPlaceholder") << member.getID();
                    }
                }
}

TEST_F(Troops, TheLevelIsSpentByTier) {
    // Indexed by level: level 3 gives two slimes and level 4 gives three.
    const std::size_t sizes[] = {0, 1, 2, 2, 3, 3};
    for (int level = 0; level <= 5; ++level)
        EXPECT_EQ(getTroops(KOOHII2, 1, level), Troop(sizes[level], Game_Troop(SLIME1)));

    ScriptedRandom random;
    random.otherwise = 0.99;
    EXPECT_EQ(getTroops(CH2_MINE1, 1, 1), Troop{Game_Troop(SKELETONARCHER1)});
    EXPECT_EQ(getTroops(CH2_MINE1, 3, 1), Troop{Game_Troop(SKELETONARMOR2)});
}

TEST_F(Troops, TheBossRoomFollowsTheQuestsUnlessItsBossIsFixed) {
    const auto alone = [](int boss) { return Troop{Game_Troop(boss, sSTATIC)}; };
    // The side quest alone brings BIRDKING. Once the main quest is set as well, the same room
    // holds ROCK02, so the main quest comes first.
    party().setSideQuest(DB_Events::SQ_CASTLE2);
    EXPECT_EQ(getTroops(CH4_TOWER1, 1, 5), alone(BIRDKING));
    party().setMainQuest(DB_Events::MQ4_TOWER1);
    EXPECT_EQ(getTroops(CH4_TOWER1, 1, 5), alone(ROCK02));
    EXPECT_TRUE(getTroops(CH1_PLAINS1, 1, 5).empty());
    EXPECT_EQ(getTroops(FLAKE, 1, 5),
              (Troop{Game_Troop(MARINKING, sSTATIC), Game_Troop(MARIN, sHIDDEN), Game_Troop(MEDIMARIN, sHIDDEN)}));

    EXPECT_EQ(getTroops(CH1_RUINS1, 1, 5), alone(CRABKING));
    // The same room and quests now give the hard counterpart of the boss.
    party().setHardMode(true);
    EXPECT_EQ(getTroops(CH1_RUINS1, 1, 5), alone(CRABKINGX));

    const auto event = std::make_shared<Game_Arena_Event>();
    event->addEnemy(BOSS1_1);
    party().setArenaEvent(event);
    EXPECT_EQ(getTroops(ARENA, 1, 5), alone(BOSS1_1));
    // The arena takes its enemy from the event, and only at level 5.
    EXPECT_TRUE(getTroops(ARENA, 1, 4).empty());
}
