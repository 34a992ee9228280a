/*
 * Looks up what the campaign asks for and pays in constant tables, and works out what the player
 * may hire by matching such tables against the party's inventory. Nothing is cached, so a change
 * in the inventory shows at the next call. One table of levels serves both the requirement and the
 * reward. Mercenaries and coupons pass through the same filter, and the result keeps the order of
 * their tables.
 */
#include "minigames/defence/DB_Rts_CS.h"

#include "core/DB_Data.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "core/Id_List.h"
#include "enemies/DB_Enemy_Common.h"
#include "minigames/defence/RtsIds.h"
#include "units/ArmorIds.h"
#include "units/ItemIds.h"

#include <array>
#include <span>

namespace DB_Rts_CS {
namespace {

using namespace DB_Items;
using namespace DB_Rts;

struct ItemRow {
    int id;
    int grants;
};

struct LevelRow {
    int id;
    // Levels that ask for nothing keep -1, which is also the answer for an unknown level, so a
    // caller cannot tell the two apart.
    int required = -1;
    std::array<Game_Inventory, 3> rewards;
};

// clang-format off
constexpr ItemRow mercenaries[] = {
    {RTS_FARM, T_FARM01}, {RTS_WAR, T_WAR01}, {RTS_GUARD, T_GUARD01}, {RTS_ARCHER, T_ARCHER01}, {RTS_ICE, T_ICE01},
    {RTS_LIGHTNING, T_LIGHTNING01}, {RTS_HEAL, T_HEAL01},
};

constexpr ItemRow coupons[] = {
    {RTS_UP_FARM01, UP_FARM01},           {RTS_UP_FARM02, UP_FARM02},
    {RTS_UP_WAR01, UP_WAR01},             {RTS_UP_WAR02, UP_WAR02},
    {RTS_UP_ARCHER01, UP_ARCHER01},       {RTS_UP_ARCHER02, UP_ARCHER02},
    {RTS_UP_ICE01, UP_ICE01},             {RTS_UP_ICE02, UP_ICE02},
    {RTS_UP_GUARD01, UP_GUARD01},         {RTS_UP_GUARD02, UP_GUARD02},
    {RTS_UP_LIGHTNING01, UP_LIGHTNING01}, {RTS_UP_LIGHTNING02, UP_LIGHTNING02},
    {RTS_UP_HEAL01, UP_HEAL01},           {RTS_UP_HEAL02, UP_HEAL02},
};

constexpr LevelRow levels[] = {
    {.id = LEVEL1, .rewards = {{{RTS_FARM, 1}, {UPGRADE1, 20}}}},
    {.id = LEVEL2, .required = RTS_FARM, .rewards = {{{RTS_ICE, 1}, {UPGRADE1, 20}, {COMPONENT2, 1}}}},
    {.id = LEVEL3, .required = RTS_ICE, .rewards = {{{DB_Armors::SPDUPA, 1}, {UPGRADE1, 20}, {COMPONENT4, 1}}}},
    {.id = LEVEL4, .required = RTS_GUARD, .rewards = {{{DB_Armors::FIRST, 1}, {UPGRADE1, 50}}}},
    {.id = LEVEL5, .required = RTS_HEAL, .rewards = {{{DB_Armors::REGENC, 1}, {STATALL, 1}}}},
    {.id = LEVEL6, .required = RTS_LIGHTNING, .rewards = {{{DB_Armors::EXP, 1}, {STATALL, 1}}}},
    {.id = LEVEL7, .rewards = {{{COMPONENT3, 1}}}},
};
// clang-format on

std::vector<Game_Inventory> drawRepeatRewards() {
    constexpr int CHAPTER = 6;
    std::vector<Game_Inventory> rewards;
    // The first branch gives one entry and the second gives two. With the entry added by the next
    // roll, a draw holds two or three.
    if (DB_Data::roll(50))
        rewards = {{DB_Enemy_Common::getRareArmors(CHAPTER, 3), 1}};
    else
        rewards = {{DB_Enemy_Common::getRareArmors(CHAPTER, 2), 1}, {UPGRADE1, 50}};
    if (DB_Data::roll(25))
        rewards.push_back({DB_Enemy_Common::STATPOT(), 1});
    else
        rewards.push_back({UPGRADE1, 100});
    return rewards;
}

// An item counts once however many are held, and the ids come out in table order, not in inventory
// order.
std::vector<int> grantedByHeld(std::span<const ItemRow> items) {
    std::vector<int> ids;
    for (const ItemRow& item : items)
        if (party().numInventory(item.id) > 0)
            ids.push_back(item.grants);
    return ids;
}

} // namespace

int getRequiredTower(int level) {
    const LevelRow* row = findRow(levels, level);
    return row ? row->required : -1;
}

int convertItemToTower(int item) {
    const ItemRow* row = findRow(mercenaries, item);
    return row ? row->grants : -1;
}

std::vector<Game_Inventory> getRewards(int level) {
    if (level == REPEAT_REWARDS)
        return drawRepeatRewards();
    const LevelRow* row = findRow(levels, level);
    if (!row)
        return {};
    // Unused slots at the end of the array are default entries, and the first of them ends the
    // list: LEVEL1 pays two rewards, while LEVEL2 fills all three slots and is copied whole.
    return {row->rewards.begin(), std::ranges::find(row->rewards, Game_Inventory{})};
}

std::vector<int> getTowers() {
    return grantedByHeld(mercenaries);
}

std::vector<int> getUpgrades() {
    std::vector<int> upgrades;
    // This relies on a second tier's id being one above that of its first tier.
    for (const int firstTier : getTowers())
        upgrades.push_back(firstTier + 1);
    for (const int coupon : grantedByHeld(coupons))
        upgrades.push_back(coupon);
    return upgrades;
}

} // namespace DB_Rts_CS
