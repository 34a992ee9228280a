#include "support/OnScreen.h"
#include "units/ItemIds.h"

namespace {

using Course = OnScreen;

TEST_F(Course, AGoodRunDuringTheStoryEarnsGoldAndAdvancesTheQuest) {
    Opener::named("snowboard")(rig, {"story"});
    rig.until("GO!");
    EXPECT_FALSE(rig.shows("TIME:"));
    Opener::named("snowboard-ride")(rig, {});

    EXPECT_TRUE(rig.shows("TRACK 1 FINISHED!"));
    EXPECT_FALSE(rig.shows("EXIT"));
    EXPECT_EQ(data().getMainQuest(), DB_Events::MQ5_SNOW2);
    EXPECT_EQ(data().numInventory(DB_Items::HMPOT2), 1);

    rig.click("CONTINUE");
    rig.click(stage().pointer()); // a double click starts no track
    EXPECT_TRUE(rig.shows("Best: " + DB_Data::parseTime(data().getArrSkiTrack(1))));
    EXPECT_TRUE(rig.shows("EXIT"));
    rig.click("TRACK 2");
    rig.until("TIME:");
}

TEST_F(Course, ARunThatIsLeftCountsForNothing) {
    Opener::named("snowboard")(rig, {"story"});
    Opener::named("snowboard-ride")(rig, {"100"});
    rig.click("EXIT");
    EXPECT_FALSE(rig.shows("TIME:"));
    EXPECT_EQ(data().getMainQuest(), DB_Events::MQ5_SKI);
    EXPECT_EQ(data().getArrSkiTrack(1), 0);
}

} // namespace
