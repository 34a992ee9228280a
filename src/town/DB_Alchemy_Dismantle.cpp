/*
 * Works out what a piece of equipment gives back when it is taken apart. getDismantle() tries
 * three cases in turn: an upper tier returns Scrap Metal for the levels below it and a gem, a
 * compound returns its parts or scrap with a gem, and anything else returns scrap for its price.
 * The tier case does its arithmetic directly on ids, so it relies on how the weapon and armour ids
 * are laid out.
 */
#include "town/DB_Alchemy.h"

#include "core/DB_Data.h"
#include "core/DB_Object.h"
#include "core/Id_List.h"
#include "units/ArmorIds.h"
#include "units/Game_Equipment.h"
#include "units/ItemIds.h"
#include "units/WeaponIds.h"

#include <array>

namespace {

using enum DB_Armors::Id;
using enum DB_Items::Id;

// A double, so that the division in calcScrapPrice() keeps its fraction until the rounding.
constexpr double GOLD_PER_SCRAP = 300;

/// What it took to reach a tier: the levels of the tier below, and then a gem.
struct Tier {
    // Scrap Metal for the first step, from level 1 to level 2.
    double cost;
    // What each later step costs on top of the one before it.
    double costGrowth;
    // The id of the gem, of which one is given back.
    int gem;
};

// Reaching level 11 from level 1 takes ten steps, and these ten are what calcScrapLevel() adds up.
constexpr int TIER_LEVELS = 11;

// Tiers II to IV.
constexpr Tier weaponTiers[] = {{3, 1, COMPONENT1}, {15, 2, COMPONENT2}, {100, 5, COMPONENT3}};
// The fractional growth of 1.5 is why Tier holds doubles. Halved over ten steps, these rows give
// 27, 83 and 195 Scrap Metal.
constexpr Tier armorTiers[] = {{1, 1, COMPONENT4}, {10, 1.5, COMPONENT5}, {30, 2, COMPONENT6}};
// Counts the first tier as well, so the two tables above have one row fewer and are indexed from
// the second tier.
constexpr int TIERS = 4;

/// The armour that comes in four tiers with consecutive ids.
constexpr int armorLines[] = {HP1, MP1, ATK1, MAG1, SPD1, DEF1, MDEF1};

/// A piece that alchemy made, and that comes apart again. One that was made of no other pieces gives Scrap Metal.
struct Compound {
    // Has to be an id that upperTierOf() does not claim, because getDismantle() looks at the tiers
    // first.
    int id;
    // Places left at 0 are unused, so an id of 0 cannot be a part. STATUS3 fills all six.
    std::array<int, 6> parts;
    // Given back once, whether or not the row lists parts.
    int gem;
};

// clang-format off
constexpr Compound compounds[] = {
    {EVA, {}, COMPONENT5},
    {CRIT, {}, COMPONENT5},
    {FIRST, {}, COMPONENT5},
    {EXP, {}, COMPONENT6},
    {LUCK, {}, COMPONENT6},
    {STAT1, {ATK1, MAG1, SPD1}, COMPONENT4},
    {STAT2, {ATK2, MAG2, SPD2}, COMPONENT5},
    {STAT3, {ATK3, MAG3, SPD3}, COMPONENT6},
    {HPMP1, {HP1, MP1}, COMPONENT4},
    {HPMP2, {HP2, MP2}, COMPONENT5},
    {HPMP3, {HP3, MP3}, COMPONENT6},
    {FIREIM, {FIRE1}, COMPONENT6},
    {WATERIM, {WATER1}, COMPONENT6},
    {EARTHIM, {EARTH1}, COMPONENT6},
    {WINDIM, {WIND1}, COMPONENT6},
    {FULLDEF1, {DEF1, MDEF1}, COMPONENT4},
    {FULLDEF2, {DEF2, MDEF2}, COMPONENT5},
    {FULLDEF3, {DEF3, MDEF3}, COMPONENT5},
    {FULLDEF4, {DEF3, MDEF3}, COMPONENT6},
    {STATUS1, {POISON, SLEEP}, COMPONENT4},
    {STATUS2, {POISON, SLEEP, SILENCE, BLIND}, COMPONENT5},
    {STATUS3, {POISON, SLEEP, SILENCE, BLIND, CONFUSE, SPDDOWN}, COMPONENT6},
    {SUPERATKA, {ATKUPA, DEFUPA}, COMPONENT5},
    {SUPERATKC, {ATKUPC, DEFUPC}, COMPONENT5},
    {SUPERMAGA, {MAGUPA, MDEFUPA}, COMPONENT5},
    {SUPERMAGC, {MAGUPC, MDEFUPC}, COMPONENT5},
    {SUPERSPDA, {SPDUPA, REGENA}, COMPONENT5},
    {SUPERSPDC, {SPDUPC, REGENC}, COMPONENT5},
    {SUPERALLA, {SUPERATKA, SUPERMAGA, SUPERSPDA}, COMPONENT6},
    {SUPERALLC, {SUPERATKC, SUPERMAGC, SUPERSPDC}, COMPONENT6},
};
// clang-format on

/// Null for a first tier, and for a piece without tiers.
const Tier* upperTierOf(int id) {
    if (DB_Object::getType(id) == DB_Object::tWEAPON) {
        constexpr int WEAPONS_PER_TIER = DB_Weapons::SWD_BAL2 - DB_Weapons::SWD_BAL1;
        // Weapon ids have to run in blocks of equal size, four tiers for one kind of weapon and
        // then four for the next. An offset of one block gives tier 1, the second; an offset of
        // four blocks wraps to 0, the first tier of the next kind.
        const int tier = (id - DB_Weapons::SWD_BAL1) / WEAPONS_PER_TIER % TIERS;
        return tier > 0 ? &weaponTiers[tier - 1] : nullptr;
    }
    // The lower bound is exclusive, so HP1 itself counts as a first tier. ATK3 lies two above ATK1
    // and gets armorTiers[1], the row with COMPONENT5.
    for (const int first : armorLines)
        if (id > first && id < first + TIERS)
            return &armorTiers[id - first - 1];
    return nullptr;
}

} // namespace

// The result always holds at least one entry. Parts come first, or scrap in their place, and a gem
// comes last where there is one.
std::vector<Game_Inventory> DB_Alchemy::getDismantle(int id) {
    // A weapon of the second tier gives 37 Scrap Metal and COMPONENT1; one of the fourth gives 612
    // and COMPONENT3.
    if (const Tier* tier = upperTierOf(id))
        return {{UPGRADE1, calcScrapLevel(tier->cost, tier->costGrowth, TIER_LEVELS)}, {tier->gem, 1}};

    const Game_Inventory scrap = {UPGRADE1, calcScrapPrice(id)};
    const Compound* compound = findRow(compounds, id);
    if (!compound)
        return {scrap};

    std::vector<Game_Inventory> yield;
    // Parts come back with a 1, which for equipment is the level, whatever level the recipe asked
    // for.
    for (const int part : compound->parts)
        if (part != 0)
            yield.push_back({part, 1});
    // Tested before the gem is added, as the vector would not be empty afterwards. EVA lists no
    // parts and gives scrap and COMPONENT5; FULLDEF1 gives DEF1, MDEF1 and COMPONENT4, but no
    // scrap.
    if (yield.empty())
        yield.push_back(scrap);
    yield.push_back({compound->gem, 1});
    return yield;
}

// Adds up the steps from level 1 to the given level. A level of 1 or less has no steps and gives
// 0.
int DB_Alchemy::calcScrapLevel(double cost, double costGrowth, int level) {
    double spent = 0;
    for (int step = 0; step < level - 1; ++step)
        spent += cost + step * costGrowth;
    // The cast drops the fraction after halving. For cost 3, growth 1 and level 11 the steps run
    // from 3 to 12 and add up to 75, which gives 37.
    return static_cast<int>(spent / 2);
}

int DB_Alchemy::calcScrapPrice(int id) {
    // A rate of 900 is worth 3 Scrap Metal.
    return DB_Data::round(DB_Object::getObject(id).getDismantleRate() / GOLD_PER_SCRAP);
}
