/*
 * Collects pet gifts under fixed and free random numbers to pin down the odds, the gold paid
 * instead of an item and the armour open to a young pet. A scripted number must be set before the
 * gift is collected, as the draw happens inside that call.
 */
#include "minigames/pet/DB_Pet.h"
#include "support/FreshGame.h"
#include "support/ScriptedRandom.h"
#include "units/ArmorIds.h"
#include "units/ItemIds.h"

#include <set>

namespace {

using PetGift = FreshGame;

TEST_F(PetGift, AChanceOfFiveWinsSixTimesInAHundred) {
    ScriptedRandom random;
    // Of a hundred equal slots, 0.059 falls in number 5 and 0.06 in number 6, so a chance of 5
    // includes 5 itself.
    random.otherwise = 0.059;
    EXPECT_EQ(DB_Pet::collectGift(), (Game_Inventory{DB_Armors::FIRE1, 1}));
    // The gem row would win, but has no gem at this level, and the flask is rarer still.
    random.otherwise = 0.06;
    EXPECT_EQ(DB_Object::getType(DB_Pet::collectGift().id), DB_Object::tINGREDIENT);
}

TEST_F(PetGift, GoldIsPaidWhenNoRowWins) {
    ScriptedRandom random;
    random.otherwise = 0.999;
    const int gold = party().getGold();
    party().setExItemCollectNum(2);
    DB_Pet::collectGift();
    EXPECT_EQ(party().getGold(), gold + 20);
    // A gift that pays only gold is used up as well.
    EXPECT_EQ(party().getExItemCollectNum(), 1);
}

TEST_F(PetGift, AYoungPetFindsOnlyTheFirstTierOfArmour) {
    std::set<int> armour;
    for (int i = 0; i < 1000; ++i)
        if (const int id = DB_Pet::collectGift().id; DB_Object::getType(id) == DB_Object::tARMOR)
            armour.insert(id);
    EXPECT_EQ(armour, (std::set<int>{DB_Armors::FIRE1, DB_Armors::WATER1, DB_Armors::EARTH1, DB_Armors::WIND1}));
}

} // namespace
