/*
 * Rides the snowboard course on screen during the story, once to the finish and once left halfway.
 * Only the finished run may change the quest, the best time and the inventory.
 */
#include "support/OnScreen.h"
#include "units/ItemIds.h"

namespace {

using Course = OnScreen;

TEST_F(Course, AGoodRunDuringTheStoryEarnsGoldAndAdvancesTheQuest) {
    rig.open("snowboard", {"story"});
    rig.until("GO!");
    EXPECT_FALSE(rig.shows("TIME:"));
    rig.open("snowboard-ride");

    EXPECT_TRUE(rig.shows("TRACK 1 FINISHED!"));
    EXPECT_FALSE(rig.shows("EXIT"));
    EXPECT_EQ(party().getMainQuest(), DB_Events::MQ5_SNOW2);
    EXPECT_EQ(party().numInventory(DB_Items::HMPOT2), 1);

    rig.click("CONTINUE");
    // The pointer still rests where CONTINUE was, so this click lands on whatever the track menu
    // shows there.
    rig.click(stage().pointer()); // a double click starts no track
    EXPECT_TRUE(rig.shows("Best: " + DB_Data::parseTime(party().getArrSkiTrack(1))));
    EXPECT_TRUE(rig.shows("EXIT"));
    rig.click("TRACK 2");
    rig.until("TIME:");
}

TEST_F(Course, ARunThatIsLeftCountsForNothing) {
    rig.open("snowboard", {"story"});
    rig.open("snowboard-ride", {"100"});
    rig.click("EXIT");
    EXPECT_FALSE(rig.shows("TIME:"));
    EXPECT_EQ(party().getMainQuest(), DB_Events::MQ5_SKI);
    // A best time of 0 stands for a track without a finished run.
    EXPECT_EQ(party().getArrSkiTrack(1), 0);
}

} // namespace
