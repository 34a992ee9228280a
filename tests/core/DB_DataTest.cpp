/*
 * Pins the edge values of the shared helpers: chance rolls, screen geometry, clock text, the
 * new-game reset, dungeon seeds and the quick-item check. Tests that depend on chance script their
 * draws, which are used up in the order listed. The new-game test dirties the party state first,
 * so that anything the reset misses shows up.
 */
#include "core/DB_Data.h"

#include "core/DB_Object.h"
#include "support/FreshGame.h"
#include "support/ScriptedRandom.h"
#include "units/Game_Hero.h"
#include "units/ItemIds.h"
#include "units/SpellIds.h"

using namespace DB_Data;

TEST(DB_Data, RollIncludesItsBound) {
    // One draw for each roll below. A draw of 0.25 passes a 25 percent chance and 0.2501 does not,
    // so a chance of 0 still passes on a draw of exactly 0, and only a negative one rules that
    // out.
    ScriptedRandom random{0.25, 0.2501, 0, 0, 0.999999};
    EXPECT_TRUE(roll(25));
    EXPECT_FALSE(roll(25));
    EXPECT_TRUE(roll(0));
    EXPECT_FALSE(roll(-1));
    EXPECT_TRUE(roll(100));
}

TEST(DB_Data, MeasuresOnTheScreen) {
    EXPECT_EQ(dist(0, 0, 3, 4), 5);
    EXPECT_EQ(dist(0, 0, 1, 1), 1);
    EXPECT_EQ(pxToGrid(95), 2);
    // Rounds down rather than toward zero, which would put -1 into cell 0.
    EXPECT_EQ(pxToGrid(-1), -1);

    const struct {
        double x, y;
        int angle;
    } cases[] = {{10, 0, 0}, {0, -10, 90}, {-10, 0, 180}, {0, 10, 270}, {-5, 5, 225}, {1000, 1, 360}, {0, 0, 0}};
    for (const auto [x, y, angle] : cases)
        EXPECT_EQ(calAngle(x, y, 0, 0), angle) << x << ", " << y;
}

TEST(DB_Data, ClockTextCarriesItsRounding) {
    // The last pair is hundredths: 1995 ms rounds to 200 of them and carries into the seconds,
    // while 599990 ms is exactly 99 and does not. Minutes run past 59, as there is no hour field.
    const std::pair<int, const char*> cases[] = {{0, "00:00:00"},       {61234, "01:01:23"},  {1995, "00:02:00"},
                                                 {59995, "01:00:00"},   {599990, "09:59:99"}, {3600000, "60:00:00"},
                                                 {6000000, "100:00:00"}};
    for (const auto& [time, text] : cases)
        EXPECT_EQ(parseTime(time), text);
}

using NewGame = FreshGame;

TEST_F(NewGame, LeavesNothingOfTheLastOne) {
    // Leaves an item, quest progress and three benched heroes behind for runInit to clear.
    party().addInventory({DB_Items::UPGRADE1, 5});
    party().progressMainQuest(DB_Events::MQ2_TOMB, DB_Events::MQ2_TUNNEL);
    startingParty();
    EXPECT_EQ(Game_System::Hero.size(), 1);
    EXPECT_EQ(Game_System::Hero_Inactive.size(), 3);

    runInit();
    ASSERT_EQ(Game_System::Hero.size(), 4);
    EXPECT_EQ(hero(3).getHeroID(), 3);
    EXPECT_EQ(hero(0).getArmorFlag(), 1);
    EXPECT_TRUE(Game_System::Hero_Inactive.empty());
    EXPECT_EQ(Game_System::Achievements, std::vector<int>(67));
    EXPECT_EQ(party().getGold(), 100);
    EXPECT_EQ(flattenPairs(party().getInvHeal()), (std::vector{1100, 3}));
    EXPECT_TRUE(party().getInvComponent().empty());
    EXPECT_EQ(party().getMainQuest(), 0);
    EXPECT_EQ(party().getSideQuest(), -1);
    EXPECT_EQ(party().getCurrMap(), 1);
    EXPECT_EQ(party().getMapNodes(), std::vector<bool>(83));
}

TEST_F(NewGame, SeedsRunFrom101To199) {
    ScriptedRandom random{0, 0.999999};
    randomizeSeed();
    EXPECT_EQ(party().getRandomSeed(), 101);
    randomizeSeed();
    EXPECT_EQ(party().getRandomSeed(), 199);
}

TEST_F(NewGame, AnItemMasterIsQuickWithItemsOnly) {
    const Game_Object potion = DB_Object::getObject(DB_Items::HPOT1);
    EXPECT_FALSE(itemMaster(potion, hero(0)));
    hero(0).addStatusEffect(DB_StatusEffects::ITEMPLUS, DB_StatusEffects::PERMANENT);
    EXPECT_TRUE(itemMaster(potion, hero(0)));
    EXPECT_FALSE(itemMaster(DB_Object::getObject(DB_Spells::FIRE1), hero(0)));
}
