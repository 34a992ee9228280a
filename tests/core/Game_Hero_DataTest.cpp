/*
 * Exercises the party state that lasts between battles: who is active or benched, the bestiary,
 * best times, tallies and timed gifts. Active heroes and the bench are two ordered lists in
 * Game_System, and the calls move heroes between them. Time comes from the fixture's calendar,
 * which the gift test moves by hand.
 */
#include "core/Game_Hero_Data.h"

#include "core/AchievementIds.h"
#include "enemies/EnemyIds.h"
#include "support/FreshGame.h"
#include "units/DB_Hero.h"

#include <limits>

namespace {

using PartyState = FreshGame;
using Ids = std::vector<int>;
using namespace DB_Hero;
using namespace DB_Enemy;
using namespace DB_Achievements;

constexpr Date HOUR = Party_Gifts::MILLISECONDS_IN_HOUR;

Ids idsOf(const Game_System::Party& party) {
    Ids ids;
    for (const auto& hero : party)
        ids.push_back(hero->getHeroID());
    return ids;
}

} // namespace

TEST_F(PartyState, HeroesAreBenchedAndGuestsLeaveForGood) {
    party().removeParty(HERO3);
    DB_Data::startingParty();
    party().addGuest(ZOZIZU);
    party().addGuest(ZOZIZU);
    party().addParty(HERO2);
    party().addParty(DEZEDA);
    // The second ZOZIZU is ignored, and so is DEZEDA, since addParty brings in heroes from the
    // bench and a guest is not there.
    EXPECT_EQ(idsOf(Game_System::Hero), (Ids{HERO1, ZOZIZU, HERO2}));
    party().removeGuest(ZOZIZU);
    EXPECT_EQ(idsOf(Game_System::Hero), (Ids{HERO1, HERO2}));
    EXPECT_EQ(idsOf(Game_System::Hero_Inactive), (Ids{HERO3, HERO4}));

    hero(0).dmgHP(9999);
    // Healing has to reach the bench as well. HERO3 is alive afterwards but still fails
    // inPartyAndAlive, which needs a place in the active party.
    getHeroID(HERO3)->dmgHP(9999);
    EXPECT_FALSE(party().inPartyAndAlive(HERO1));
    party().healParty();
    EXPECT_TRUE(party().inPartyAndAlive(HERO1));
    EXPECT_FALSE(getHeroID(HERO3)->isDead());
    EXPECT_FALSE(party().inPartyAndAlive(HERO3));
}

TEST_F(PartyState, LaterFormsAreRecordedButCountNothing) {
    // BEHEMOTH2 comes twice and is listed once, while FINAL_02, FINAL_04 and KOOHII_2 are listed
    // without being passed in. Of the nine entries only one raises the bestiary count.
    for (const int enemy : {FINAL_01, FINAL_03, BEHEMOTH2, EARTHGOLEM2, BEHEMOTH2, KOOHII, BOSS4_1})
        party().addBestiary(enemy);
    EXPECT_EQ(party().getBestiary(),
              (Ids{FINAL_01, FINAL_02, FINAL_03, FINAL_04, BEHEMOTH2, EARTHGOLEM2, KOOHII, KOOHII_2, BOSS4_1}));
    EXPECT_EQ(Game_System::getAchievementCount(ACH_BESTIARY), 1);
    EXPECT_EQ(feedback->toasts, (Ids{ACH_CH64, ACH_ARENA12}));
}

TEST_F(PartyState, RecordsKeepTheBestAndTheNew) {
    for (const int time : {61'000, 65'000, 59'000, 60'000})
        party().setArrSkiTrack(2, time);
    // The lowest time wins, and 0 stands for no time yet, so the first run must replace it
    // although 61,000 is larger.
    EXPECT_EQ(party().getArrSki(), (Ids{0, 59'000, 0}));
    party().addFish(11);
    party().addFish(11);
    EXPECT_EQ(party().getArrFish(), Ids{11});
    // Reading past the end gives 0 and does not lengthen the list; adding at place 2 pads it with
    // zeros up to there.
    EXPECT_EQ(party().getCardStatusOn(5), 0);
    party().addCardStatusOn(2);
    party().addCardStatusOn(2);
    EXPECT_EQ(party().getCardStatus(), (Ids{0, 0, 2}));
}

TEST_F(PartyState, TalliesFromAHandEditedSaveStopAtTheEndsOfInt) {
    constexpr int MOST = std::numeric_limits<int>::max();
    party().setCardStatus({MOST});
    party().addCardStatusOn(0);
    EXPECT_EQ(party().getCardStatus(), Ids{MOST});
    hero(0).setTalentUnlock({MOST, 0, 0, 0, 0});
    party().addPartyClass(0);
    EXPECT_EQ(hero(0).getTalentUnlock(), (Ids{MOST, 0, 0, 0, 0}));
}

TEST_F(PartyState, AGiftAnHourUpToThree) {
    const auto giftsAfter = [this](Date time) {
        calendar.date += time;
        party().refreshExItemCollectNum();
        return party().getExItemCollectNum();
    };
    EXPECT_EQ(giftsAfter(9 * HOUR), 0); // The first look starts the clock.
    EXPECT_EQ(giftsAfter(HOUR * 5 / 2), 2);
    party().itemCollectOne();
    // The half hour left over from the 2.5 before counts: one gift remains after collecting, and
    // another half hour completes the second.
    EXPECT_EQ(giftsAfter(HOUR / 2), 2);
    EXPECT_EQ(giftsAfter(HOUR * 21 / 2), 3);
    party().itemCollectOne();
    // Time spent at the full three is not saved up, so a whole hour is needed after collecting.
    EXPECT_EQ(giftsAfter(HOUR - 1), 2);
    EXPECT_EQ(giftsAfter(1), 3);
    // A clock set back five hours takes five gifts off, and the count may go below zero.
    EXPECT_EQ(giftsAfter(-5 * HOUR), -2);
}
