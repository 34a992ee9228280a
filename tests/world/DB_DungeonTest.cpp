/*
 * Generates floors from the dungeon table and checks what a player could reach on them. The party
 * is the shared state: its seed and inventory shape a floor, and generateDungeon with true as its
 * last argument writes the contents into the party's enemy data. The walk reads them back by cell
 * coordinates, so a floor has to be walked before the next one is stored.
 */
#include "world/DB_Dungeon.h"

#include "core/DB_Object.h"
#include "support/FreshGame.h"
#include "town/Game_Arena_Event.h"
#include "units/ItemIds.h"
#include "world/DB_Map.h"
#include "world/DB_Treasure.h"

#include <set>

namespace {

using namespace DB_Dungeon;
using enum DB_Map::Id;

class Dungeons : public FreshGame {
protected:
    /// What the rooms hold that can be walked to from a cell.
    static void collect(const Game_Dungeon& floor, const Game_DCell& cell, std::set<const Game_DCell*>& seen,
                        std::multiset<int>& contents) {
        // Mazes can contain loops; stopping at a cell already seen ends the recursion and counts
        // its contents once.
        if (!seen.insert(&cell).second)
            return;
        contents.insert(party().getDungeonEnemyDataOn(cell.getX(), cell.getY()));
        for (int dir = 0; dir < Game_DCell::NUM_DIRECTIONS; ++dir)
            if (cell.checkOpenGateOn(dir))
                collect(floor, floor.getCellOnDir(cell, dir), seen, contents);
    }

    static std::multiset<int> contentsOf(int dungeon, int floorNum) {
        const Game_Dungeon floor = generateDungeon(dungeon, floorNum, true).value();
        std::set<const Game_DCell*> seen;
        std::multiset<int> contents;
        collect(floor, floor.getStartCell(), seen, contents);
        // Cells are told apart by address, so this holds only if the walk arrived at the floor's
        // own end cell, not at an equal copy.
        EXPECT_TRUE(seen.contains(&floor.getEndCell()));
        // Erasing by value drops every 0, the mark of an empty cell, and not just one of them.
        contents.erase(0);
        return contents;
    }
};

TEST_F(Dungeons, OnEveryFloorOfEverySeedTheEndAndEveryChestCanBeReached) {
    // Some chests are placed only while such an item is held, as TR_G_2 is with SP_G1 in a later
    // test; without them the count would be 0.
    party().addInventory({DB_Items::SP_G1, 1});
    party().addInventory({DB_Items::SP_G2, 1});
    ASSERT_EQ(floors().size(), 109);
    for (int seed = 101; seed <= 199; ++seed) {
        party().setRandomSeed(seed);
        for (const FloorRow& row : floors()) {
            const std::multiset<int> contents = contentsOf(row.dungeon, row.floor);
            // A 0 in the row is an unused chest slot and expects a count of 0, since contentsOf
            // has removed the zeros; a real chest must be found exactly once.
            for (const int chest : row.chests)
                ASSERT_EQ(contents.count(chest), chest != 0) << "seed " << seed << ", chest " << chest;
        }
    }
}

TEST_F(Dungeons, EveryDungeonNodeHasFloorsAndABattleTuneAndNoOtherNodeDoes) {
    for (const Game_Map_Node& node : DB_Map::createNodes()) {
        const bool isDungeon = node.type == Game_Map_Node::DUNGEON;
        const auto first = generateDungeon(node.id, 1, false);
        ASSERT_EQ(first.has_value(), isDungeon) << node.label;
        EXPECT_EQ(getBattleMusic(node.id).empty(), !isDungeon) << node.label;
        // The loop asks for one floor past the last, which must have no value. A node without a
        // dungeon leaves first empty and skips the loop.
        for (int floor = 1; first && floor <= first->getLastFloor() + 1; ++floor)
            EXPECT_EQ(generateDungeon(node.id, floor, false).has_value(), floor <= first->getLastFloor());
    }
}

TEST_F(Dungeons, ChestsHoldRealObjectsAndLieOnOneFloorAtMost) {
    // Inserting an id a second time fails, which is how a chest listed on two floors is caught.
    std::set<int> placed;
    for (const FloorRow& row : floors())
        for (const int chest : row.chests)
            EXPECT_TRUE(chest == 0 || (DB_Treasure::exists(chest) && placed.insert(chest).second)) << chest;
    EXPECT_EQ(placed.size(), 234);

    std::multiset<int> guards;
    for (const int id : placed) {
        const Game_Treasure chest = DB_Treasure::getTreasure(id);
        for (const Game_Inventory item : chest.arrItems)
            EXPECT_TRUE(item.id == DB_Object::tGOLD || DB_Object::exists(item.id)) << id;
        if (chest.guard != Game_Treasure::NONE)
            guards.insert(chest.guard);
    }
    EXPECT_EQ(guards, (std::multiset{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(Dungeons, AFloorIsFilledFromItsRow) {
    using enum DB_Treasure::Id;
    EXPECT_EQ(contentsOf(CH1_RUINS1, 1), (std::multiset<int>{1, 2, 2, 2, 3, 3, TR_RUINS_1, TR_RUINS_2}));
    EXPECT_EQ(contentsOf(CH3_FORT1, 1), std::multiset<int>{5});
    party().addInventory({DB_Items::SP_G1, 1});
    EXPECT_EQ(contentsOf(CH3_FORT1, 1), (std::multiset<int>{5, TR_G_2}));

    const auto before = party().getDungeonEnemyData();
    generateDungeon(CH1_CAVE1, 2, false);
    EXPECT_EQ(party().getDungeonEnemyData(), before);
}

TEST_F(Dungeons, TheArenaHasItsOwnNameAndItsEventsTune) {
    EXPECT_EQ(generateDungeon(ARENA, 1, false)->getDungeonName(), "BATTLE ARENA");
    const auto event = std::make_shared<Game_Arena_Event>();
    party().setArenaEvent(event);
    EXPECT_EQ(getBattleMusic(ARENA), "musBattleNormal");
    // The event is changed after it was handed over, and the lookup must see it: the party shares
    // the object instead of keeping a copy.
    event->setMusic("musBattleBoss");
    EXPECT_EQ(getBattleMusic(ARENA), "musBattleBoss");
    EXPECT_EQ(getBattleMusic(CH2_TUNNEL1), "musBattleDesert");
}

} // namespace
