/*
 * Trades pieces between one equipment slot of a hero and the party's bags. A choice is an index
 * into candidates(), which findInBag turns back into a place in the bag. equip then tries the
 * piece on a copy of the hero, so that a trade for which there is no room leaves both hero and
 * bags as they were.
 */
#include "menus/EquipSlot.h"

#include "core/DB_Object.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "ui/Window_Stats.h"
#include "units/Game_Equipment.h"
#include "units/Game_Hero.h"

#include <algorithm>
#include <iterator>

bool EquipSlot::isWeapon() const {
    return mySlot == Window_Stats::sWEAPON;
}

bool EquipSlot::isOpen() const {
    return mySlot <= dHero.getArmorFlag();
}

Game_Inventory EquipSlot::worn() const {
    return dHero.getWorn(mySlot);
}

EquipSlot::Pieces& EquipSlot::bag() const {
    return Game_System::Hero_Data->getInv(isWeapon() ? DB_Object::tWEAPON : DB_Object::tARMOR);
}

bool EquipSlot::fits(Game_Inventory piece) const {
    return !isWeapon() || DB_Object::getWeapon(piece).getWeaponType() == dHero.getWeaponType();
}

EquipSlot::Pieces EquipSlot::candidates() const {
    Pieces pieces;
    std::ranges::copy_if(bag(), std::back_inserter(pieces), [this](Game_Inventory piece) { return fits(piece); });
    return pieces;
}

EquipSlot::Pieces::iterator EquipSlot::findInBag(int candidate) const {
    // By place, because the bag may hold its equal earlier on.
    auto entry = bag().begin();
    // Only pieces that fit use up `candidate`. With sword, bow, sword in the bag of a sword
    // bearer, candidate 1 passes the first sword, skips the bow uncounted and stops at the third
    // place. The index must come from candidates() on an unchanged bag, since that is what ends
    // the loop.
    while (!fits(*entry) || candidate-- > 0)
        ++entry;
    return entry;
}

EquipSlot::Pieces EquipSlot::dress(Game_Hero& hero, Game_Inventory piece) const {
    if (isWeapon()) {
        hero.equipWeapon(piece);
        return {};
    }
    hero.equipArmor(mySlot, piece);
    return hero.takeOffIncompatible(mySlot);
}

std::optional<EquipSlot::Pieces> EquipSlot::equip(int candidate) const {
    const auto entry = findInBag(candidate);
    const Game_Inventory old = worn();

    Game_Hero triedOn = dHero;
    const Pieces displaced = dress(triedOn, *entry);
    // The chosen piece leaves the bag, hence the -1. Replacing a worn piece that pushes out two
    // others gives 2 + 1 - 1 = 2, and a plain swap gives 0, which is allowed even with full bags.
    const auto growth = std::ssize(displaced) + (old.id == -1 ? 0 : 1) - 1;
    if (growth > 0 && Game_System::Hero_Data->getNumEquip() + growth > Party_Bags::INV_SLOTS)
        return std::nullopt;

    dHero = std::move(triedOn);
    // Has to precede the additions, which may reallocate the vector and leave `entry` dangling.
    bag().erase(entry);
    if (old.id != -1)
        bag().push_back(old);
    bag().insert(bag().end(), displaced.begin(), displaced.end());
    return displaced;
}

bool EquipSlot::remove() const {
    if (!Game_System::Hero_Data->invSpaceAvailable())
        return false;
    Game_System::Hero_Data->addInvArmor(worn());
    dHero.equipArmor(mySlot, {});
    return true;
}
