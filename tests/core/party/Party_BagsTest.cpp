/*
 * Covers how the party's bags take in, count, remove and sort what the party gains. Stackable
 * items are pairs of id and count, whereas a piece of equipment is an entry of its own whose
 * second number is its level. addInventory sends each reward to its place by id, and some ids,
 * such as gold, change a total instead of a bag.
 */
#include "core/party/Party_Bags.h"

#include "minigames/pet/PetIds.h"
#include "support/FreshGame.h"
#include "units/Game_Equipment.h"
#include "units/Game_Hero.h"
#include "units/ItemIds.h"
#include "units/WeaponIds.h"

#include <limits>

using Bags = FreshGame;
using Bag = Party_Bags::Bag;
using namespace DB_Object;

TEST_F(Bags, StacksGrowShrinkAndVanish) {
    party().addInventory({1101, 1});
    party().addInventory({1100, 3});
    // The fresh game already holds three of 1100, hence six, and the stack stays ahead of 1101
    // although that was added first.
    EXPECT_EQ(party().getInvHeal(), (Bag{{1100, 6}, {1101, 1}}));
    party().addInventory({1100, -6});
    // Taking away an item that is not held must not leave a negative stack.
    party().addInventory({1102, -1});
    EXPECT_EQ(party().getInvHeal(), (Bag{{1101, 1}}));
    EXPECT_EQ(party().numInventory(1101), 1);
    EXPECT_EQ(party().numInventory(1100), 0);
}

TEST_F(Bags, RewardsGoWhereTheyBelong) {
    DB_Data::startingParty();
    const Bag rewards = {{tGOLD, 250}, {tAP, 10}, {tINVALID, 7}, {tCLASS, 2}, {DB_Pet::PET_UNLOCK, 1},
                         {700, 1},     {1682, 1}, {2000, 2}};
    for (const Game_Inventory reward : rewards)
        party().addInventory(reward);
    EXPECT_EQ(party().getGold(), 350);
    EXPECT_EQ(party().numInventory(tGOLD), 0);
    EXPECT_EQ(hero(0).getEXP(), 10);
    // Benched heroes gain the same experience as active ones.
    EXPECT_EQ(Game_System::Hero_Inactive.back()->getEXP(), 10);
    EXPECT_EQ(party().getInvPet(), (Bag{{1682, 1}}));
    EXPECT_EQ(party().getInvCard(), (Bag{{2000, 2}}));

    // Adding to the 350 already held would overflow an int, so the total stops at the maximum.
    party().addGold(std::numeric_limits<int>::max());
    EXPECT_EQ(party().getGold(), std::numeric_limits<int>::max());
}

TEST_F(Bags, EquipmentLiesPieceByPiece) {
    const Game_Inventory sword = {DB_Weapons::SWD_BAL1, 3};
    const Game_Inventory dagger = {DB_Weapons::DGR_SPD1, 1};
    for (const Game_Inventory piece : {sword, dagger, sword})
        party().addInventory(piece);
    EXPECT_EQ(party().numInventory(sword.id, 3), 2);
    // Without a level the count looks for another level than 3 and finds none.
    EXPECT_EQ(party().numInventory(sword.id), 0);
    EXPECT_EQ(party().getInvWeaponType(Game_Equipment::tDAGGER), Bag{dagger});
    EXPECT_FALSE(party().addInvWeapon({}));

    // Passing the last entry removes that very sword, not the equal one at the front. The call
    // after it names level 2, which no sword has, and so changes nothing.
    party().remInvWeapon(party().getInvWeapon().back());
    party().remInvEquip(sword.id, 2);
    EXPECT_EQ(party().getInvWeapon(), (Bag{sword, dagger}));
    party().addInventory(sword);
    // Removal by id and level takes the first match, so the sword at the end stays.
    party().remInvEquip(sword.id, 3);
    EXPECT_EQ(party().getInvWeapon(), (Bag{dagger, sword}));
}

TEST_F(Bags, AFullBagBuzzes) {
    // Weapons and armour share one limit, so armour alone can leave room for a single weapon. The
    // refused one makes the only sound.
    party().getInvArmor().assign(Party_Bags::INV_SLOTS - 1, {527, 1});
    EXPECT_TRUE(party().addInvWeapon({201, 1}));
    EXPECT_FALSE(party().addInvWeapon({201, 1}));
    EXPECT_EQ(party().getNumEquip(), 9999);
    EXPECT_EQ(feedback->sounds, std::vector<std::string>{"Sound_Wrong"});
}

TEST_F(Bags, SortThreeWays) {
    const Game_Inventory scrap = {DB_Items::UPGRADE1, 2};
    const Game_Inventory ruby = {DB_Items::COMPONENT3, 1};
    const Game_Inventory sapphire = {DB_Items::COMPONENT6, 9};
    party().getInvComponent() = {ruby, scrap, sapphire};
    // The modes run in turn on the same bag, each starting from the order the last one left.
    // SORT_MP comes first because it must leave components untouched. SORT_LVL puts the largest
    // stack first: 9, 2, 1.
    const std::pair<int, Bag> cases[] = {{Party_Bags::SORT_MP, {ruby, scrap, sapphire}},
                                         {Party_Bags::SORT_CAT, {scrap, ruby, sapphire}},
                                         {Party_Bags::SORT_AZ, {ruby, sapphire, scrap}},
                                         {Party_Bags::SORT_LVL, {sapphire, scrap, ruby}}};
    for (const auto& [mode, sorted] : cases) {
        party().sortInventory(tSPELL, mode);
        party().sortInventory(tCOMPONENT, mode);
        EXPECT_EQ(party().getInvComponent(), sorted) << mode;
    }
}
