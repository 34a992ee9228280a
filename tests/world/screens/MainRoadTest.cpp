/*
 * Plays whole dungeons through the screens, with a player who clicks, settles what opens and walks
 * to the last door, then checks what the party and the map kept of it.
 */
#include "support/Adventuring.h"
#include "world/DB_Dungeon.h"
#include "world/TreasureIds.h"
#include "world/screens/Scene_Map.h"

namespace {

using enum DB_Map::Id;
using enum Explorer::Goal;

using MainRoad = Adventuring;

TEST_F(MainRoad, FromANewGameThroughTheSmallForestAndBackByTheAutosave) {
    rig.restart();
    player.startNewGame();
    EXPECT_TRUE(rig.shows("Small Forest"));
    EXPECT_FALSE(rig.shows("Medium Forest"));
    player.strengthenParty();

    rig.click("ENTER");
    rig.until("SKIP >");
    player.settle();
    ASSERT_TRUE(Explorer(rig).walkTo(Enemy));
    player.settle();
    EXPECT_GT(player.attacks(), 0);
    player.clearDungeon();
    EXPECT_TRUE(rig.shows("Medium Forest"));

    // After the restart, the map node, the quest and the opened chest have to come back through
    // the autosave.
    rig.restart();
    player.loadAutosave();
    EXPECT_TRUE(rig.shows("Medium Forest"));
    EXPECT_EQ(rig.find<Scene_Map>()->getCurrNodeId(), CH1_FOREST1);
    EXPECT_EQ(party().getMainQuest(), DB_Events::MQ1_THIEF);
    EXPECT_TRUE(party().getTreasure(DB_Treasure::TR_FOREST1_1));
}

TEST_F(MainRoad, ADungeonOfEachStyleCanBeWalkedToItsLastDoor) {
    player.strengthenParty();
    for (const int node : {CH1_TOWER1, FLAKE, CH4_FOREST1, CH1_BRIDGE1}) {
        rig.open("dungeon", {std::to_string(node)});
        player.settle();
        player.clearDungeon();
        ASSERT_TRUE(rig.find<Scene_Map>()) << node;
        // The floor is generated again from the party's current floor number, to learn which floor
        // is the last and where its end cell lies.
        const Game_Dungeon floor = DB_Dungeon::generateDungeon(node, party().getCurrFloor(), false).value();
        EXPECT_EQ(party().getCurrFloor(), floor.getLastFloor());
        EXPECT_TRUE(party().getDungeonMapDataOn(floor.getEndCell().getX(), floor.getEndCell().getY())) << node;
    }
}

} // namespace
