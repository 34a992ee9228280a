/*
 * Answers two questions from one compile-time table of recipes: what a given result needs, and
 * which results a tab offers. getList() filters the rows by category and hands out their ids;
 * getAlchemy() takes such an id and builds the result with its requirements. Both only read the
 * constant table, so they share no changing state and can be called in any order. A row marked
 * UNLISTED stays out of the lists, but getAlchemy() still finds it by its id.
 */
#include "town/DB_Alchemy.h"

#include "core/Id_List.h"
#include "units/ArmorIds.h"
#include "units/ItemIds.h"
#include "units/WeaponIds.h"

#include <array>

namespace {

using enum DB_Alchemy::Category;
using enum DB_Armors::Id;
using enum DB_Items::Id;
using enum DB_Weapons::Id;

/// The category of a recipe that no tab offers.
constexpr int UNLISTED = -1;

// One row of the table, found by the id of what it makes. A row may list fewer than six needs: the
// places left over are value-initialised to an empty Game_Inventory, which getAlchemy() drops.
// FULLDEF1 and STATUS1 fill all six, so a recipe with a seventh need will not compile until the
// array is widened. The braces around a row's needs stand for the std::array, the plain array
// inside it and then each pair.
struct Recipe {
    int id;
    int category;
    /// An item with its count, or a piece of equipment with its level.
    std::array<Game_Inventory, 6> needs;
};

/// Every weapon is forged from an ingredient of each grade, Scrap Metal and a gem.
constexpr Recipe weapon(int id, int common, int uncommon, int rare, int gem, int category = C_WEAPON) {
    // Fills five of the six places and leaves the last one empty. The SWD_ITEMPLUS1 row, for
    // example, comes out as 5 ISILENCE, 2 IBLIND2, 1 ISPHYNX, 10 UPGRADE1 and 1 COMPONENT2. The
    // counts are the same for all weapons, so changing one here changes every row built through
    // this function.
    return {id, category, {{{common, 5}, {uncommon, 2}, {rare, 1}, {UPGRADE1, 10}, {gem, 1}}}};
}

// clang-format off
constexpr Recipe recipes[] = {
    {BPOISON, C_BOMB, {{{BOMB1, 1}, {IPOISON, 1}}}},
    {BSILENCE, C_BOMB, {{{BOMB1, 1}, {ISILENCE, 1}}}},
    {BCONFUSE, C_BOMB, {{{BOMB1, 1}, {ICONFUSE, 1}}}},
    {BSLEEP, C_BOMB, {{{BOMB1, 1}, {ISLEEP, 1}}}},
    {BSTUN, C_BOMB, {{{BOMB1, 1}, {ISTUN, 1}}}},
    {BBLIND, C_BOMB, {{{BOMB1, 1}, {IBLIND, 1}}}},
    {BSLOW, C_BOMB, {{{BOMB1, 1}, {ISLOW, 1}}}},
    {BPOISON2, C_BOMB, {{{BOMB2, 1}, {IPOISON2, 1}}}},
    {BSILENCE2, C_BOMB, {{{BOMB2, 1}, {ISILENCE2, 1}}}},
    {BCONFUSE2, C_BOMB, {{{BOMB2, 1}, {ICONFUSE2, 1}}}},
    {BSLEEP2, C_BOMB, {{{BOMB2, 1}, {ISLEEP2, 1}}}},
    {BSTUN2, C_BOMB, {{{BOMB2, 1}, {ISTUN2, 1}}}},
    {BBLIND2, C_BOMB, {{{BOMB2, 1}, {IBLIND2, 1}}}},
    {BSLOW2, C_BOMB, {{{BOMB2, 1}, {ISLOW2, 1}}}},

    {HAPOT1, C_ITEM, {{{BOMB1, 1}, {HPOT1, 1}}}},
    {HAPOT2, C_ITEM, {{{BOMB1, 1}, {HPOT2, 1}}}},
    {HAPOT3, C_ITEM, {{{BOMB2, 1}, {HPOT3, 1}}}},
    {HAPOT4, C_ITEM, {{{BOMB2, 1}, {HPOT4, 1}}}},
    {HAPOT5, C_ITEM, {{{BOMB2, 1}, {HPOT5, 1}}}},
    {PANACEA, C_ITEM, {{{BOMB1, 1}, {REMEDY, 1}}}},

    weapon(SWD_ITEMPLUS1, ISILENCE, IBLIND2, ISPHYNX, COMPONENT2),
    weapon(SWD_RANDOMBUFF1, ISLEEP, IBLIND2, IGOLEM, COMPONENT1),
    weapon(SWD_RANDOMNERF1, ICONFUSE, ISLOW2, IMINOTOR, COMPONENT1),
    weapon(SWD_VAMPIRIC1, IPOISON, IPOISON2, IWOLF, COMPONENT1),
    weapon(SWD_NERFPLUS1, IBLIND, IBLIND2, ISKELETON, COMPONENT2),
    weapon(SWD_BUFFPLUS1, ISLOW, ISLEEP2, ISAMURAI, COMPONENT1),
    weapon(SWD_NERFMINUS1, ISTUN, ICONFUSE2, IBEHEMOTH, COMPONENT2),
    weapon(SWD_HEALPLUS1, IPOISON, ISILENCE2, ISPHYNX, COMPONENT1),
    weapon(DGR_RANDOMBUFF1, ISLEEP, IBLIND2, IGOLEM, COMPONENT2),
    weapon(DGR_RANDOMNERF1, ICONFUSE, ISLOW2, IMINOTOR, COMPONENT1),
    weapon(DGR_VAMPIRIC1, IPOISON, IPOISON2, IWOLF, COMPONENT1),
    weapon(DGR_BUFFPLUS1, ISLOW, ISLEEP2, ISAMURAI, COMPONENT1),
    weapon(DGR_NERFMINUS1, ISTUN, ICONFUSE2, IBEHEMOTH, COMPONENT1),
    weapon(DGR_LOWHP1, ICONFUSE, ICONFUSE2, ISPHYNX, COMPONENT2),
    weapon(DGR_GUARDPLUS1, ISTUN, ISILENCE2, ISPHYNX, COMPONENT2),
    weapon(DGR_HEALPLUS1, IPOISON, ISILENCE2, ISPHYNX, COMPONENT1),
    weapon(GUN_ITEMPLUS1, ISILENCE, IBLIND2, ISPHYNX, COMPONENT1),
    weapon(GUN_RANDOMNERF1, ICONFUSE, ISLOW2, IMINOTOR, COMPONENT2),
    weapon(GUN_VAMPIRIC1, IPOISON, IPOISON2, IWOLF, COMPONENT2),
    weapon(GUN_NERFPLUS1, IBLIND, IBLIND2, ISKELETON, COMPONENT1),
    weapon(GUN_BUFFPLUS1, ISLOW, ISLEEP2, ISAMURAI, COMPONENT1),
    weapon(GUN_NERFMINUS1, ISTUN, ICONFUSE2, IBEHEMOTH, COMPONENT2),
    weapon(GUN_LOWHP1, ICONFUSE, ICONFUSE2, ISPHYNX, COMPONENT1),
    weapon(GUN_GUARDPLUS1, ISTUN, ISILENCE2, ISPHYNX, COMPONENT1),
    weapon(SCY_BAL1, ISLOW, ISTUN2, IMINOTOR, COMPONENT1),
    weapon(SCY_SPD1, IBLIND, ISLOW2, ISPHYNX, COMPONENT2),
    weapon(SCY_ITEMPLUS1, ISILENCE, IBLIND2, ISPHYNX, COMPONENT1),
    weapon(SCY_RANDOMBUFF1, ISLEEP, IBLIND2, IGOLEM, COMPONENT1),
    weapon(SCY_VAMPIRIC1, IPOISON, IPOISON2, IWOLF, COMPONENT1),
    weapon(SCY_NERFPLUS1, IBLIND, IBLIND2, ISKELETON, COMPONENT2),
    weapon(SCY_LOWHP1, ICONFUSE, ICONFUSE2, ISPHYNX, COMPONENT1),
    weapon(SCY_GUARDPLUS1, ISTUN, ISILENCE2, ISPHYNX, COMPONENT1),
    weapon(SCY_HEALPLUS1, IPOISON, ISILENCE2, ISPHYNX, COMPONENT2),

    weapon(SWD_MPMINUS1, ISILENCE, ISLEEP2, IGOLEM, COMPONENT1, UNLISTED),
    weapon(DGR_MPMINUS1, ISILENCE, ISLEEP2, IGOLEM, COMPONENT1, UNLISTED),
    weapon(GUN_MPMINUS1, ISILENCE, ISLEEP2, IGOLEM, COMPONENT1, UNLISTED),
    weapon(SCY_MPMINUS1, ISILENCE, ISLEEP2, IGOLEM, COMPONENT1, UNLISTED),

    {EVA, C_ARMOR, {{{ISLEEP, 5}, {ICONFUSE2, 5}, {ISPHYNX, 5}, {UPGRADE1, 50}, {COMPONENT5, 1}}}},
    {CRIT, C_ARMOR, {{{ISILENCE, 5}, {ISLOW2, 5}, {IMINOTOR, 5}, {UPGRADE1, 50}, {COMPONENT5, 1}}}},
    {FIRST, C_ARMOR, {{{IBLIND, 5}, {ISTUN2, 5}, {ISKELETON, 5}, {UPGRADE1, 50}, {COMPONENT5, 1}}}},
    {SUPERATKA, C_ARMOR, {{{ATKUPA, 5}, {DEFUPA, 5}, {COMPONENT5, 1}}}},
    {SUPERATKC, C_ARMOR, {{{ATKUPC, 5}, {DEFUPC, 5}, {COMPONENT5, 1}}}},
    {SUPERMAGA, C_ARMOR, {{{MAGUPA, 5}, {MDEFUPA, 5}, {COMPONENT5, 1}}}},
    {SUPERMAGC, C_ARMOR, {{{MAGUPC, 5}, {MDEFUPC, 5}, {COMPONENT5, 1}}}},
    {SUPERSPDA, C_ARMOR, {{{SPDUPA, 5}, {REGENA, 5}, {COMPONENT5, 1}}}},
    {SUPERSPDC, C_ARMOR, {{{SPDUPC, 5}, {REGENC, 5}, {COMPONENT5, 1}}}},
    {SUPERALLA, C_ARMOR, {{{SUPERATKA, 5}, {SUPERMAGA, 5}, {SUPERSPDA, 5}, {COMPONENT6, 1}}}},
    {SUPERALLC, C_ARMOR, {{{SUPERATKC, 5}, {SUPERMAGC, 5}, {SUPERSPDC, 5}, {COMPONENT6, 1}}}},
    {FIREIM, C_ARMOR, {{{FIRE1, 6}, {IGOLEM, 2}, {ISLOW2, 5}, {UPGRADE1, 50}, {COMPONENT6, 1}}}},
    {WATERIM, C_ARMOR, {{{WATER1, 6}, {IGOLEM, 2}, {IBLIND2, 5}, {UPGRADE1, 50}, {COMPONENT6, 1}}}},
    {EARTHIM, C_ARMOR, {{{EARTH1, 6}, {IGOLEM, 2}, {ISILENCE2, 5}, {UPGRADE1, 50}, {COMPONENT6, 1}}}},
    {WINDIM, C_ARMOR, {{{WIND1, 6}, {IGOLEM, 2}, {ISLEEP2, 5}, {UPGRADE1, 50}, {COMPONENT6, 1}}}},
    {FULLDEF1, C_ARMOR, {{{DEF3, 6}, {MDEF3, 6}, {ISTUN, 2}, {ISILENCE2, 5}, {UPGRADE1, 50}, {COMPONENT6, 1}}}},
    {STATUS1, C_ARMOR, {{{POISON, 6}, {SLEEP, 6}, {CONFUSE, 6}, {SILENCE, 6}, {BLIND, 6}, {COMPONENT6, 1}}}},
    {STAT1, C_ARMOR, {{{ATK3, 11}, {MAG3, 11}, {SPD3, 11}, {COMPONENT6, 1}}}},
    {HPMP1, C_ARMOR, {{{HP3, 11}, {MP3, 11}, {COMPONENT6, 1}}}},
    {EXP, C_ARMOR, {{{ISPHYNX, 5}, {IWOLF, 5}, {IBEHEMOTH, 5}, {COMPONENT6, 1}}}},
    {LUCK, C_ARMOR, {{{ISAMURAI, 5}, {ISKELETON, 5}, {IMINOTOR, 5}, {COMPONENT6, 1}}}},
};
// clang-format on

} // namespace

// Builds a fresh Game_Alchemy on each call, so the caller may change what it gets without touching
// the table. The category plays no part in the search, which is why the four UNLISTED weapons can
// be looked up here too.
Game_Alchemy DB_Alchemy::getAlchemy(int id) {
    Game_Alchemy alchemy;
    // The pointer is null for an id without a row. Neither the result nor a requirement is then
    // set, and the caller gets the default object.
    if (const Recipe* recipe = findRow(recipes, id)) {
        // A recipe makes one of its result; for a piece of equipment the 1 reads as its level, as
        // it does in the needs.
        alchemy.setResult({id, 1});
        // Requirements are added in the order of the row. The comparison with an empty
        // Game_Inventory skips the unfilled places: BPOISON lists two needs, so two are added and
        // four are passed over.
        for (const Game_Inventory need : recipe->needs)
            if (need != Game_Inventory{})
                alchemy.addRequirement(need);
    }
    return alchemy;
}

// Tells a category that does not exist (nullopt) from one that exists but has no recipes (an empty
// vector). A caller has to check the optional before it reads the ids.
std::optional<std::vector<int>> DB_Alchemy::getList(int category) {
    // The bounds are the first and last enumerators, 0 and 4, so a category added after C_GEM is
    // refused until this line is changed. The check also turns away UNLISTED, which is -1; without
    // it, asking for -1 would list the four weapons that no tab offers.
    if (category < C_BOMB || category > C_GEM)
        return std::nullopt;
    std::vector<int> ids;
    // The order of the rows in the table is the order of the tab. The two C_ITEM potions HAPOT1
    // and HAPOT2 are listed in that order because their rows are, whatever their ids.
    for (const Recipe& recipe : recipes)
        if (recipe.category == category)
            ids.push_back(recipe.id);
    // Empty for C_GEM, since no row has that category.
    return ids;
}
