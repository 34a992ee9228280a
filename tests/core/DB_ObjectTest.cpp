/*
 * Checks the lookup that turns an id into a game object, across the whole id range and for reward
 * ids that stand for no object. It also covers prices, which depend on perk items in the party's
 * bags as well as on the object, and the skill that a bomb calls for.
 */
#include "core/DB_Object.h"

#include "support/FreshGame.h"
#include "units/DB_Items.h"
#include "units/SpellIds.h"

#include <map>

using namespace DB_Object;
using Objects = FreshGame;

TEST_F(Objects, EveryIdBuildsARecordOfItsKind) {
    std::map<int, int> counts;
    for (int id = -100; id < 3100; ++id) {
        if (!exists(id))
            continue;
        const Game_Object object = getObject(id);
        EXPECT_EQ(object.getType(), getType(id)) << id;
        ++counts[object.getType()];
    }
    // Whole maps are compared, so adding or removing a record means updating its total here, and a
    // type that is not listed fails too.
    const std::map<int, int> expected = {{tWEAPON, 242},  {tARMOR, 86},      {tSPELL, 155}, {tHEAL, 57}, {tTHROW, 17},
                                         {tCOMPONENT, 7}, {tINGREDIENT, 21}, {tKEY, 35},    {tPET, 56},  {tCARD, 186}};
    EXPECT_EQ(counts, expected);
}

TEST_F(Objects, RewardsThatAreNoObjectsStillHaveNames) {
    EXPECT_EQ(getObject(tGOLD, 250).getName(), "250 Gold");
    EXPECT_EQ(getObject(tAP, 12).getName(), "12 SP");
    EXPECT_EQ(getObject(tCLASS, 3).getName(), "Class Level 3");
    EXPECT_EQ(getObject(tACC).getName(), "Accessory Slot");
    EXPECT_EQ(getObject(DB_Items::TENT).getName(), "");
    // Ids without an object of their own fall back to tGOLD.
    for (const int id : {tCLASS, tACC, tINVALID})
        EXPECT_EQ(getType(id), tGOLD);
}

TEST_F(Objects, PricesFollowThePerksThatThePartyHolds) {
    Game_Object object;
    object.setPrice(75);
    EXPECT_EQ(object.getPrice(), 75);
    // A quarter of 75 is 18.75, cut to 18. With G_BUY the price drops to three quarters, 56, yet
    // the sale still yields 18 because it is worked out from the base price. G_SELL raises it to
    // half, 37.
    EXPECT_EQ(object.getSellPrice(), 18);

    party().addInventory({DB_Items::G_BUY, 1});
    EXPECT_EQ(object.getPrice(), 56);
    EXPECT_EQ(object.getSellPrice(), 18);

    party().addInventory({DB_Items::G_SELL, 1});
    EXPECT_EQ(object.getSellPrice(), 37);
    EXPECT_EQ(object.getDismantleRate(), 75);
    // Holding G_SELL does not make an unsellable item sellable.
    EXPECT_EQ(getObject(DB_Items::STATHP).getSellPrice(), Game_Object::UNSELLABLE);
}

TEST_F(Objects, EachBombNeedsTheSkillOfItsLevel) {
    using namespace DB_Items;
    EXPECT_EQ(getBombType(BPOISON), DB_Spells::TBOMB1);
    EXPECT_EQ(getBombType(BSILENCE2), DB_Spells::TBOMB2);
    EXPECT_EQ(getBombType(BOMB3), DB_Spells::TBOMB3);
    EXPECT_EQ(getBombType(HPOT1), -1);
    EXPECT_EQ(getBombType(REMEDY), -1);
}
