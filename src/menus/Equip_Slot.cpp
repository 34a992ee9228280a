/*
 * Shows what a hero wears in one slot and which pieces of the bag could go there, and carries out
 * the exchange. equip works in two stages: it dresses a copy of the hero and counts the room
 * needed, and only then writes to the real hero and the bag. remove likewise checks for room
 * before it changes anything.
 */
#include "menus/Equip_Slot.h"

#include "core/DB_Object.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "ui/Window_Stats.h"
#include "units/Game_Equipment.h"
#include "units/Game_Hero.h"

#include <algorithm>
#include <iterator>

bool Equip_Slot::isWeapon() const {
    return mySlot == Window_Stats::sWEAPON;
}

bool Equip_Slot::isOpen() const {
    return mySlot <= dHero.getArmorFlag();
}

Game_Inventory Equip_Slot::worn() const {
    return dHero.getWorn(mySlot);
}

Equip_Slot::Pieces& Equip_Slot::bag() const {
    return party().getInv(isWeapon() ? DB_Object::tWEAPON : DB_Object::tARMOR);
}

bool Equip_Slot::fits(Game_Inventory piece) const {
    return !isWeapon() || DB_Object::getWeapon(piece).getWeaponType() == dHero.getWeaponType();
}

Equip_Slot::Pieces Equip_Slot::candidates() const {
    Pieces pieces;
    std::ranges::copy_if(bag(), std::back_inserter(pieces), [this](Game_Inventory piece) { return fits(piece); });
    return pieces;
}

Equip_Slot::Pieces::iterator Equip_Slot::findInBag(int candidate) const {
    // By place, because the bag may hold its equal earlier on.
    auto entry = bag().begin();
    // Turns an index among the fitting pieces into a place among all of them. The short-circuit
    // matters: `candidate` is not lowered for a piece that does not fit. For armour everything
    // fits, so index and place are the same.
    while (!fits(*entry) || candidate-- > 0)
        ++entry;
    return entry;
}

// A weapon pushes nothing out, so the pieces answered here come only from the armour branch and
// equip can put them into the same bag() as the old piece.
Equip_Slot::Pieces Equip_Slot::dress(Game_Hero& hero, Game_Inventory piece) const {
    if (isWeapon()) {
        hero.equipWeapon(piece);
        return {};
    }
    hero.equipArmor(mySlot, piece);
    return hero.takeOffIncompatible(mySlot);
}

std::optional<Equip_Slot::Pieces> Equip_Slot::equip(int candidate) const {
    const auto entry = findInBag(candidate);
    const Game_Inventory old = worn();

    Game_Hero triedOn = dHero;
    const Pieces displaced = dress(triedOn, *entry);
    // Net change of the bags: filling an empty slot without pushing anything out gives 0 + 0 - 1 =
    // -1, and with two pieces pushed out 2 + 0 - 1 = 1, which needs a free place.
    const auto growth = std::ssize(displaced) + (old.id == -1 ? 0 : 1) - 1;
    if (growth > 0 && party().getNumEquip() + growth > Party_Bags::INV_SLOTS)
        return std::nullopt;

    dHero = std::move(triedOn);
    // Erased while `entry` is still valid; push_back or insert could move the vector's contents
    // elsewhere.
    bag().erase(entry);
    if (old.id != -1)
        bag().push_back(old);
    bag().insert(bag().end(), displaced.begin(), displaced.end());
    return displaced;
}

bool Equip_Slot::remove() const {
    if (!party().invSpaceAvailable())
        return false;
    // worn() reads the hero directly, so the piece must be stored before the slot is emptied.
    party().addInvArmor(worn());
    dHero.equipArmor(mySlot, {});
    return true;
}
