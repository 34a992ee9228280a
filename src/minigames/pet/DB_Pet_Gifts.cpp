/*
 * Draws a waiting gift and hands it to the party. The pet's level picks a tier, which sets how
 * much of the armour list is open and which grade of several other items is offered. The candidate
 * rows are then tried from the top, with a new roll for each, and the first hit is the gift. Gold
 * is the answer when no row hits, so a draw does not come out empty.
 */
#include "minigames/pet/DB_Pet.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "enemies/DB_Enemy_Common.h"
#include "runtime/Random.h"
#include "units/ArmorIds.h"
#include "units/Game_Enemy_Loot.h"
#include "units/ItemIds.h"

#include <span>

namespace DB_Pet {
namespace {

using namespace DB_Armors;
using namespace DB_Items;

// clang-format off
/// A line for each tier. A tier draws from its own and from all below it.
constexpr int armors[] = {
    FIRE1, WATER1, EARTH1, WIND1,
    STAT1, HPMP1, POISON, SILENCE, CONFUSE, SLEEP, STUN, BLIND, SPDDOWN,
    SUPERATKA, SUPERMAGA, SUPERSPDA, SUPERATKC, SUPERMAGC, SUPERSPDC, HP1, MP1, ATK1, MAG1, SPD1, DEF1, MDEF1,
    FULLDEF1, ATKUPA, ATKUPC, MAGUPA, MAGUPC, DEFUPA, DEFUPC, MDEFUPA, MDEFUPC, SPDUPA, SPDUPC, REGENA, REGENC,
    STATUS1, EVA, CRIT, FIRST,
    EXP, LUCK, COMPONENT3, COMPONENT6, SUPERALLA, SUPERALLC, FIREIM, WATERIM, EARTHIM, WINDIM,
};
// Running totals of the lines above: 4, then 4 + 9 = 13, then 13 + 13 = 26, and so on. A piece
// added to a line raises its own total and those after it.
constexpr std::size_t armorsByTier[] = {4, 13, 26, 39, 43, 53};
// Catches a list that grew without its last total, but not a wrong total in between.
static_assert(armorsByTier[5] == std::size(armors));

constexpr int ingredients[] = {
    IPOISON, ISILENCE, ICONFUSE, ISLEEP, ISTUN, IBLIND, ISLOW,
    IPOISON2, ISILENCE2, ICONFUSE2, ISLEEP2, ISTUN2, IBLIND2, ISLOW2,
    ISPHYNX, ISKELETON, IBEHEMOTH, IGOLEM, ISAMURAI, IWOLF, IMINOTOR,
};
// clang-format on

constexpr int tierByLevel[MAX_PET_LEVEL] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 6};

Game_Inventory rollGift(int level) {
    using namespace DB_Enemy_Common;
    const int tier = tierByLevel[level - 1];
    // Level 5 is tier 3, whose total is 26, so the pick is among the first three lines.
    const std::span<const int> tierArmors(armors, armorsByTier[tier - 1]);
    const auto withLevel = [level](double chance) { return chance + level; };
    // The whole table is built before the first roll, so the random picks are made even for rows
    // that are not reached.
    const Game_Enemy_Loot rows[] = {
        {.objectID = Random::pick(tierArmors), .ratio = 5},
        {.objectID = COMP(tier), .ratio = withLevel(COMPRATIO)},
        {.objectID = SPOT(), .ratio = withLevel(RARERATIO(tier))},
        {.objectID = Random::pick(ingredients), .ratio = withLevel(10)},
        {.objectID = UPGRADE1, .objectLevel = Random::below(5 * level) + 1, .ratio = 30},
        {.objectID = BOMB(tier), .ratio = 20},
        {.objectID = REMEDY, .ratio = 10},
        {.objectID = HPOT(tier), .ratio = 15},
        {.objectID = MPOT(tier), .ratio = 10},
    };
    // Order matters: a row gets its roll only if those above it missed, so its real chance is
    // lower than its ratio. An invalid object is passed over even when its roll hits.
    for (const Game_Enemy_Loot& row : rows)
        if (Random::below(100) <= row.ratio && row.objectID != DB_Object::tINVALID)
            return {row.objectID, row.objectLevel};
    // The upper bound grows with the level, up to 200 at level 10.
    return {DB_Object::tGOLD, Random::below(20 * level) + 1};
}

} // namespace

Game_Inventory collectGift() {
    party().itemCollectOne();
    const Game_Inventory gift = rollGift(getPetLevel());
    party().addInventory(gift);
    return gift;
}

} // namespace DB_Pet
