/*
 * Tests how a dungeon floor is filled with chests and enemy groups and how visited rooms are
 * tracked. Chest places follow the party's random seed, while enemy groups draw from the general
 * random source. Most checks therefore compare only what lies on the floor, and exact cells are
 * checked where the seed or the draws are fixed.
 */
#include "core/party/Party_Floor.h"

#include "support/FreshGame.h"
#include "support/ScriptedRandom.h"
#include "world/Game_Dungeon.h"

#include <algorithm>

namespace {

class Floors : public FreshGame {
protected:
    /// What the rooms hold, ascending.
    static std::vector<int> contents() {
        std::vector<int> all;
        for (const auto& column : party().getDungeonEnemyData())
            std::ranges::copy_if(column, std::back_inserter(all), [](int content) { return content != 0; });
        std::ranges::sort(all);
        return all;
    }

    // The smallest floor used here: two by two, with start and end in the same room.
    static Game_Dungeon tower() { return {1, 0, 2, 2, Game_Dungeon::TOWER, Game_Dungeon::TOWER, 25, 4}; }
};

} // namespace

TEST_F(Floors, ChestsLieWhereTheSeedSays) {
    // Every cell is a room, the start and the end being (1, 1) and (0, 0).
    const Game_Dungeon floor(102, 3, 4, 4, Game_Dungeon::MIDDLE, -1, 75, 16);
    party().setRandomSeed(150);
    // The five numbers are how many groups of content 1 to 5 are wanted, so this asks for two of 1
    // and one of 5, besides the chests.
    party().generateDungeonEnemyData(floor, 2, 0, 0, 0, 1, {11, 12, 13});
    EXPECT_EQ(party().getDungeonEnemyDataOn(0, 3), 11);
    EXPECT_EQ(party().getDungeonEnemyDataOn(1, 0), 12);
    EXPECT_EQ(party().getDungeonEnemyDataOn(2, 1), 13);
    EXPECT_EQ(party().getDungeonEnemyDataOn(1, 1), 0);
    EXPECT_EQ(party().getDungeonEnemyDataOn(0, 0), 5);
    party().killDungeonEnemyDataOn(0, 0);
    EXPECT_EQ(contents(), (std::vector{1, 1, 11, 12, 13}));
}

TEST_F(Floors, TheBudgetCutsTheStrongestGroups) {
    const Game_Dungeon floor(102, 0, 5, 4, Game_Dungeon::WEST, Game_Dungeon::EAST, 75, 12);
    party().generateDungeonEnemyData(floor, 4, 9, 3, 1, 0);
    // Twelve rooms less the start and the end leave ten. The four 1s go in first, six of the nine
    // 2s fill the rest, and no 3 or 4 is placed.
    EXPECT_EQ(contents(), (std::vector{1, 1, 1, 1, 2, 2, 2, 2, 2, 2}));
    party().generateDungeonEnemyData(tower(), 0, 1, 1, 0, 0, {11});
    // A chest uses up room too: of the tower's two places it takes one and the 2 takes the other,
    // so the 3 is dropped.
    EXPECT_EQ(contents(), (std::vector{2, 11}));
}

TEST_F(Floors, PlacingEndsWhenNothingFits) {
    party().generateDungeonEnemyData(tower(), 0, 0, 0, 0, 0, {11, 12, 13});
    EXPECT_EQ(contents(), (std::vector{11, 12}));

    // Asked for more rooms than it has: two groups find one, and the rest take no draws.
    ScriptedRandom random{0, 0, 0, 0.3, 0, 0.6, 0.123};
    const Game_Dungeon corridor(5, 0, 1, 4, Game_Dungeon::SOUTH, Game_Dungeon::NORTH, 75, 10);
    party().generateDungeonEnemyData(corridor, 1, 5, 0, 0, 0);
    EXPECT_EQ(party().getDungeonEnemyData()[0], (std::vector{0, 1, 2, 0}));
    EXPECT_EQ(Random::next(), 0.123);

    // Seed 0 only ever draws the tower's start.
    party().setRandomSeed(0);
    party().generateDungeonEnemyData(tower(), 0, 0, 0, 0, 0, {11});
    // The search has to give up after failing to find a free room, or this call would never
    // return.
    EXPECT_TRUE(contents().empty());
}

TEST_F(Floors, VisitsAreForgottenOnANewFloor) {
    party().generateDungeonMapData(tower());
    party().setDungeonMapDataOn(0, 1, true);
    party().setDungeonMapDataOn(1, 1, true);
    EXPECT_FALSE(party().getDungeonMapDataOn(1, 0));
    EXPECT_EQ(party().getRoomExplored(), 2);
    party().generateDungeonMapData(tower());
    EXPECT_EQ(party().getRoomExplored(), 0);
}
