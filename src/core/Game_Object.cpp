/*
 * Derives shop prices from the base price and the perk items in the party's bags, afresh at each
 * call.
 */
#include "core/Game_Object.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "units/ItemIds.h"

namespace {

constexpr double BUY_SHARE_WITH_PERK = 0.75;
constexpr double SELL_SHARE = 0.25;
constexpr double SELL_SHARE_WITH_PERK = 0.5;

bool partyHolds(int id) {
    return party().numInventory(id) > 0;
}

} // namespace

int Game_Object::getPrice() const {
    return partyHolds(DB_Items::G_BUY) ? static_cast<int>(myPrice * BUY_SHARE_WITH_PERK) : myPrice;
}

int Game_Object::getSellPrice() const {
    // Scaled, -1 would truncate to 0 and no longer read as UNSELLABLE.
    if (myPrice == UNSELLABLE)
        return UNSELLABLE;
    return static_cast<int>(myPrice * (partyHolds(DB_Items::G_SELL) ? SELL_SHARE_WITH_PERK : SELL_SHARE));
}
