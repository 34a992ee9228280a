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
    data().addInventory({1101, 1});
    data().addInventory({1100, 3});
    EXPECT_EQ(data().getInvHeal(), (Bag{{1100, 6}, {1101, 1}}));
    data().addInventory({1100, -6});
    data().addInventory({1102, -1});
    EXPECT_EQ(data().getInvHeal(), (Bag{{1101, 1}}));
    EXPECT_EQ(data().numInventory(1101), 1);
    EXPECT_EQ(data().numInventory(1100), 0);
}

TEST_F(Bags, RewardsGoWhereTheyBelong) {
    DB_Data::startingParty();
    const Bag rewards = {{tGOLD, 250}, {tAP, 10}, {tINVALID, 7}, {tCLASS, 2}, {DB_Pet::PET_UNLOCK, 1},
                         {700, 1},     {1682, 1}, {2000, 2}};
    for (const Game_Inventory reward : rewards)
        data().addInventory(reward);
    EXPECT_EQ(data().getGold(), 350);
    EXPECT_EQ(data().numInventory(tGOLD), 0);
    EXPECT_EQ(hero(0).getEXP(), 10);
    EXPECT_EQ(Game_System::Hero_Inactive.back()->getEXP(), 10);
    EXPECT_EQ(data().getInvPet(), (Bag{{1682, 1}}));
    EXPECT_EQ(data().getInvCard(), (Bag{{2000, 2}}));

    data().addGold(std::numeric_limits<int>::max());
    EXPECT_EQ(data().getGold(), std::numeric_limits<int>::max());
}

TEST_F(Bags, EquipmentLiesPieceByPiece) {
    const Game_Inventory sword = {DB_Weapons::SWD_BAL1, 3};
    const Game_Inventory dagger = {DB_Weapons::DGR_SPD1, 1};
    for (const Game_Inventory piece : {sword, dagger, sword})
        data().addInventory(piece);
    EXPECT_EQ(data().numInventory(sword.id, 3), 2);
    EXPECT_EQ(data().numInventory(sword.id), 0);
    EXPECT_EQ(data().getInvWeaponType(Game_Equipment::tDAGGER), Bag{dagger});
    EXPECT_FALSE(data().addInvWeapon({}));

    data().remInvWeapon(data().getInvWeapon().back());
    data().remInvEquip(sword.id, 2);
    EXPECT_EQ(data().getInvWeapon(), (Bag{sword, dagger}));
    data().addInventory(sword);
    data().remInvEquip(sword.id, 3);
    EXPECT_EQ(data().getInvWeapon(), (Bag{dagger, sword}));
}

TEST_F(Bags, AFullBagBuzzes) {
    data().getInvArmor().assign(Party_Bags::INV_SLOTS - 1, {527, 1});
    EXPECT_TRUE(data().addInvWeapon({201, 1}));
    EXPECT_FALSE(data().addInvWeapon({201, 1}));
    EXPECT_EQ(data().getNumEquip(), 9999);
    EXPECT_EQ(feedback->sounds, std::vector<std::string>{"Sound_Wrong"});
}

TEST_F(Bags, SortThreeWays) {
    const Game_Inventory scrap = {DB_Items::UPGRADE1, 2};
    const Game_Inventory ruby = {DB_Items::COMPONENT3, 1};
    const Game_Inventory sapphire = {DB_Items::COMPONENT6, 9};
    data().getInvComponent() = {ruby, scrap, sapphire};
    const std::pair<int, Bag> cases[] = {{Party_Bags::SORT_MP, {ruby, scrap, sapphire}},
                                         {Party_Bags::SORT_CAT, {scrap, ruby, sapphire}},
                                         {Party_Bags::SORT_AZ, {ruby, sapphire, scrap}},
                                         {Party_Bags::SORT_LVL, {sapphire, scrap, ruby}}};
    for (const auto& [mode, sorted] : cases) {
        data().sortInventory(tSPELL, mode);
        data().sortInventory(tCOMPONENT, mode);
        EXPECT_EQ(data().getInvComponent(), sorted) << mode;
    }
}
