/*
 * Plays two whole trips out of the small town through the real screens: a job from the board to
 * its reward, and an arena event from its list to the map. The fixture strengthens the party,
 * opens the town's node and enters the town; the player helper then fights what comes. Both tests
 * record the gold before the fighting and compare it afterwards.
 */
#include "core/AchievementIds.h"
#include "support/Adventuring.h"
#include "units/ItemIds.h"
#include "world/screens/Scene_Map.h"

namespace {

using enum DB_Events::Id;

/// Starts in the small town, with a party that nothing can stop.
class TownOutings : public Adventuring {
protected:
    TownOutings() {
        player.strengthenParty();
        party().setMainQuest(MQ1_DARGON);
        party().openMapNode(DB_Map::SMALLTOWN);
        rig.open("town", {std::to_string(DB_Map::SMALLTOWN)});
    }
};

TEST_F(TownOutings, AJobIsAcceptedCompletedAndPaid) {
    rig.click("Mercenary Inc");
    rig.click("Double Crosser");
    EXPECT_TRUE(rig.shows("Unlock Pet"));
    rig.click("Accept");
    rig.click("BACK");
    rig.wait(FRAMES_PER_SECOND); // or it would be a double click
    rig.click("Exit to Map");
    rig.until("ENTER");

    const int gold = party().getGold();
    rig.open("dungeon", {std::to_string(DB_Map::CH1_FOREST1)});
    player.settle();
    player.clearDungeon();
    EXPECT_EQ(party().getSideQuest(), NO_QUEST);
    // The job pays 500 gold and 15 UPGRADE1. These are lower bounds, so loot from the fights does
    // not upset the test.
    EXPECT_GE(party().getGold(), gold + 500);
    EXPECT_GE(party().numInventory(DB_Items::UPGRADE1), 15);

    rig.open("town", {std::to_string(DB_Map::SMALLTOWN)});
    rig.click("Mercenary Inc");
    EXPECT_FALSE(rig.shows("Double Crosser"));
}

TEST_F(TownOutings, AnArenaEventIsFoughtToItsRewardAndEndsOnTheMap) {
    // Small Town Gang is locked until this quest is done.
    party().completeQuest(MQ1_PLAINS);
    const int gold = party().getGold();
    rig.click("Battle Arena");
    rig.click("Small Town Gang");
    rig.click("Battle!");
    player.settle();
    player.clearDungeon();

    // At least 20 attacks show that the event was fought out and not skipped on the way to its
    // reward.
    EXPECT_GE(player.attacks(), 4 * 5);
    EXPECT_GT(party().getGold(), gold);
    EXPECT_TRUE(Game_System::achieved(DB_Achievements::ACH_ARENA1));
    ASSERT_TRUE(rig.find<Scene_Map>());
    EXPECT_EQ(rig.find<Scene_Map>()->getCurrNodeId(), DB_Map::SMALLTOWN);
}

} // namespace
