/*
 * Visits the pet's screen the way a player does: through the explanation, the choice of parts and
 * the waiting gifts. The scene is opened anew for each visit, while the party and the calendar
 * carry over, so a later visit shows what an earlier one or a moved clock has left behind. A last
 * test watches the battle effect end by itself.
 */
#include "core/AchievementIds.h"
#include "minigames/pet/screens/Game_Pet_Effect.h"
#include "minigames/pet/screens/Scene_Pet.h"
#include "support/OnScreen.h"
#include "units/ItemIds.h"

namespace {

class PetVisit : public OnScreen {
protected:
    static constexpr Point SECOND_PART = {440, 364};
    static constexpr Point LONE_PART = {472, 364};
    static constexpr Point NEXT_PAGE = {640, 364};
    static constexpr Point LAST_GIFT = {736, 92};

    void visit() { scene->add<Scene_Pet>(nullptr, nullptr); }
    void leave() {
        rig.click("BACK");
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_FALSE(rig.find<Scene_Pet>());
    }
    int gifts() { return rig.find<Window_Selection>()->numButtons(); }
};

TEST_F(PetVisit, TheFirstVisitExplainsAndLaterOnesDress) {
    rig.open("pet-parts", {"4"});
    visit();
    EXPECT_TRUE(rig.shows("Your Pet Slime"));
    rig.click("SKIP >");
    rig.click("YES");
    rig.until("BACK");
    leave();

    visit();
    EXPECT_FALSE(rig.shows("Your Pet Slime"));
    EXPECT_TRUE(rig.shows("Pet Level: 4     Pet Base Damage: 200"));
    EXPECT_EQ(party().numInventory(DB_Items::SUMPET), 1);
    rig.click("Hat");
    rig.click(SECOND_PART);
    rig.click(NEXT_PAGE);
    // The second click finds no further page and has to stay on page 2.
    rig.click(NEXT_PAGE);
    EXPECT_TRUE(rig.shows("2 of 2"));
    rig.click(LONE_PART);
    rig.click("Eyes");
    rig.click(SECOND_PART);
    // The hat was chosen twice and the later choice counts: the 4 is the lone hat of the second
    // page, the 1 comes from the eyes.
    EXPECT_EQ(party().getArrPet(), (std::vector{0, 1, 0, 4, 0}));
    EXPECT_FALSE(Game_System::achieved(DB_Achievements::ACH_PET));
    leave();

    rig.open("pet-parts", {"10"});
    visit();
    EXPECT_TRUE(Game_System::achieved(DB_Achievements::ACH_PET));
}

TEST_F(PetVisit, AGiftWaitsAfterAnHourAndNoneWhenTheClockGoesBack) {
    rig.open("pet-parts", {"1"});
    party().addHelp(DB_Events::TUT_PET);
    visit();
    EXPECT_EQ(gifts(), 0);
    leave();

    // The clock moves while the screen is closed, so the gift is found on opening it.
    rig.calendar.date += Game_Hero_Data::MILLISECONDS_IN_HOUR;
    visit();
    EXPECT_EQ(gifts(), 1);
    rig.click(LAST_GIFT);
    EXPECT_EQ(gifts(), 0);
    EXPECT_EQ(party().getExItemCollectNum(), 0);
    leave();

    rig.calendar.date -= 5 * Game_Hero_Data::MILLISECONDS_IN_HOUR;
    visit();
    // The count itself may drop below zero, but the window must then show no gifts.
    EXPECT_LT(party().getExItemCollectNum(), 0);
    EXPECT_EQ(gifts(), 0);
}

TEST_F(PetVisit, TheBattleEffectRemovesItself) {
    scene->add<Game_Pet_Effect>();
    rig.wait(40);
    EXPECT_TRUE(rig.find<Game_Pet_Effect>());
    rig.wait(10);
    EXPECT_FALSE(rig.find<Game_Pet_Effect>());
}

} // namespace
