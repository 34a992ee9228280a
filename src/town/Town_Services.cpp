/*
 * Carries out the town's deals on the shared party and reports each as an Outcome. Each deal makes
 * its checks before it changes anything, so a refused one leaves gold, bags and heroes as they
 * were. Selling, combining and dismantling go through barter, which swaps one list of goods for
 * another; the inn, buying and upgrading do their own checks and payment.
 */
#include "town/Town_Services.h"

#include "core/DB_Object.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "town/DB_Alchemy.h"
#include "units/Game_Equipment.h"
#include "units/Game_Hero.h"

#include <algorithm>

namespace Town_Services {

namespace {

using Goods = std::vector<Game_Inventory>;

bool holdsAll(const Goods& goods) {
    return std::ranges::all_of(goods, [](Game_Inventory pair) { return party().holds(pair); });
}

Outcome barter(const Goods& given, const Goods& received) {
    if (!holdsAll(given))
        return Outcome::Lacking;
    // Only equipment counts here. With one slot free, one new piece passes and two give BagFull.
    // Slots the given goods would free are not counted, because those goods leave after the new
    // ones arrive.
    const auto newPieces = std::ranges::count_if(received, DB_Object::isEquipment, &Game_Inventory::id);
    if (newPieces > 0 && party().getNumEquip() + newPieces > Party_Bags::INV_SLOTS)
        return Outcome::BagFull;

    for (const Game_Inventory pair : received)
        party().addInventory(pair);
    for (const Game_Inventory pair : given)
        party().remInventory(pair);
    return Outcome::Done;
}

} // namespace

bool canAffordInn() {
    return party().getGold() >= INN_FEE;
}

Outcome sleepAtInn() {
    if (!canAffordInn())
        return Outcome::Lacking;
    for (const auto& hero : Game_System::Hero)
        hero->healAll();
    party().addGold(-INN_FEE);
    return Outcome::Done;
}

int mostToBuy(int id) {
    // Integer division rounds down: 250 gold at a price of 100 buys 2.
    return std::min(party().getGold() / DB_Object::getObject(id).getPrice(), MOST_PER_DEAL);
}

Outcome buy(int id, int quantity) {
    // Asked for any item and ahead of the price, so a full bag is reported even to a party short
    // of gold.
    if (!party().invSpaceAvailable())
        return Outcome::BagFull;
    const int price = DB_Object::getObject(id).getPrice() * quantity;
    if (party().getGold() < price)
        return Outcome::Lacking;
    party().addInventory({id, quantity});
    party().addGold(-price);
    return Outcome::Done;
}

bool isSellable(Game_Inventory entry) {
    return DB_Object::getObject(entry.id, entry.level).getSellPrice() != Game_Object::UNSELLABLE;
}

Outcome sell(Game_Inventory entry, int quantity) {
    if (!isSellable(entry))
        return Outcome::Lacking;
    const int unitPrice = DB_Object::getObject(entry.id, entry.level).getSellPrice();
    // Equipment goes one piece at a time, with its level, and ignores quantity; 4 of another item
    // at 30 each bring 120.
    if (DB_Object::isEquipment(entry.id))
        return barter({entry}, {{DB_Object::tGOLD, unitPrice}});
    return barter({{entry.id, quantity}}, {{DB_Object::tGOLD, unitPrice * quantity}});
}

bool checkEUpgradable(Game_Inventory piece) {
    return DB_Object::getEquip(piece).canUpgrade();
}

Outcome upgrade(Game_Hero& hero, int slot) {
    // Both copies are taken before wear changes the slot, as the cost and the upgraded piece
    // derive from the old one.
    const Game_Inventory worn = hero.getWorn(slot);
    const Game_Equipment piece = DB_Object::getEquip(worn);
    if (!piece.canUpgrade() || !party().holds(piece.getUpgradeCost()))
        return Outcome::Lacking;

    party().remInventory(piece.getUpgradeCost());
    hero.wear(slot, piece.getUpgraded(worn.id));
    return Outcome::Done;
}

bool canCombine(const Game_Alchemy& recipe) {
    // Looks at ingredients alone, so combine can still answer BagFull when the result is
    // equipment.
    return holdsAll(recipe.getRequirements());
}

Outcome combine(const Game_Alchemy& recipe) {
    return barter(recipe.getRequirements(), {recipe.getResult()});
}

Outcome dismantle(Game_Inventory piece) {
    return barter({piece}, DB_Alchemy::getDismantle(piece.id));
}

} // namespace Town_Services
