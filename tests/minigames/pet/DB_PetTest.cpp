/*
 * Fills the party's pet inventory part by part and checks what follows from it: damage, level and
 * the lists of owned parts. Damage is computed from what the party holds, so each test adds its
 * parts before it asks.
 */
#include "minigames/pet/DB_Pet.h"

#include "support/FreshGame.h"
#include "units/DB_Items.h"

#include <map>

using namespace DB_Pet;
using Pet = FreshGame;

TEST_F(Pet, GrowsWithEveryFiveDifferentParts) {
    std::map<int, int> firstDamageAt;
    int damage = 0;
    for (int id = BODY0; id <= HAND10; ++id) {
        if (!exists(id))
            continue;
        // Two of each are added, yet the first step is keyed 1: a duplicate is not another part.
        party().addInventory({id, 2});
        if (calculatePetDmg() != damage)
            firstDamageAt[static_cast<int>(party().getInvPet().size())] = damage = calculatePetDmg();
    }
    const std::map<int, int> expected = {{1, 70},   {11, 110}, {16, 170}, {21, 200}, {26, 260},
                                         {31, 280}, {36, 400}, {41, 460}, {46, 600}, {51, 750}};
    EXPECT_EQ(firstDamageAt, expected);
    EXPECT_EQ(getPetLevel(), MAX_PET_LEVEL);
    EXPECT_EQ(DB_Items::getItem(DB_Items::SUMPET).getBaseDamage(), 750);
}

TEST_F(Pet, OnlyBodiesAreListedInOrder) {
    initPetItems();
    for (const int id : {EYES5, BODY5, EYES2, BODY2})
        party().addInventory({id, 1});
    // Eyes keep the order in which they were added, 5 before 2, whereas bodies come out sorted.
    EXPECT_EQ(ownedParts(EYES), (std::vector{0, 1, 5, 2}));
    EXPECT_EQ(ownedParts(BODY), (std::vector{0, 1, 2, 5}));
    EXPECT_EQ(ownedParts(ACCESSORY), (std::vector{0, 1}));
    EXPECT_EQ(getItem(HAND10).getName(), "Pet Accessory 10");
}
