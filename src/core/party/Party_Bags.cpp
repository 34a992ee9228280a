/*
 * Sorts what the party gains or loses into bags by the kind that an id's hundreds give. Equipment
 * goes in piece by piece under a shared space limit, while other objects merge into one stack per
 * id. Giving and taking share a path for stacks, since remInventory() turns a loss into a negative
 * gain, but a piece is taken out by id and level. Gold and skill points pass through
 * addInventory() without touching a bag.
 */
#include "core/party/Party_Bags.h"

#include "core/Arithmetic.h"
#include "core/DB_Object.h"
#include "core/Game_Feedback.h"
#include "core/Game_System.h"
#include "core/Id_List.h"
#include "core/party/Party_Roster.h"
#include "minigames/pet/PetIds.h"
#include "units/Game_Equipment.h"

#include <algorithm>
#include <functional>

namespace {

using Bag = Party_Bags::Bag;

void stack(Bag& bag, Game_Inventory pair) {
    auto held = std::ranges::find(bag, pair.id, &Game_Inventory::id);
    if (held == bag.end())
        held = bag.insert(held, {pair.id, 0});
    held->level = addCapped(held->level, pair.level);
    // No stack stays at zero or below, so taking more than is held just empties it, and taking
    // from a missing stack leaves no entry behind.
    if (held->level <= 0)
        bag.erase(held);
}

/// A name costs a whole record, so each is looked up only once.
void sortByName(Bag& bag) {
    using Named = std::pair<std::string, Game_Inventory>;
    std::vector<Named> named;
    named.reserve(bag.size());
    for (const Game_Inventory pair : bag)
        named.emplace_back(pair.invName(), pair);
    // Names compare by character code, so capitals come before small letters; equal names keep
    // their bag order.
    std::ranges::stable_sort(named, {}, &Named::first);
    std::ranges::transform(named, bag.begin(), &Named::second);
}

} // namespace

std::size_t Party_Bags::bagIndex(int kind) {
    // An unknown kind yields KINDS.size(), which hasBag() tests for and which makes at() in
    // getInv() throw.
    return std::ranges::find(KINDS, kind) - KINDS.begin();
}

void Party_Bags::addGold(int amount) {
    myGold = addCapped(myGold, amount);
}

void Party_Bags::addInventory(Game_Inventory pair) {
    const int kind = DB_Object::getType(pair.id);
    // Tested by id, not by kind: tCLASS, tACC and tINVALID also read as kind tGOLD, yet must not
    // pay out gold. They fall through every branch and give nothing.
    if (pair.id == DB_Object::tGOLD)
        addGold(pair.level);
    else if (pair.id == DB_Object::tAP)
        Party_Roster::addPartyAP(pair.level);
    else if (DB_Object::isEquipment(pair.id))
        addPiece(getInv(kind), pair);
    else if (hasBag(kind) && pair.id != DB_Pet::PET_UNLOCK)
        stack(getInv(kind), pair);
}

int Party_Bags::numInventory(int id, int level) const {
    const int kind = DB_Object::getType(id);
    if (!hasBag(kind))
        return 0;
    if (DB_Object::isEquipment(id))
        return static_cast<int>(std::ranges::count(getInv(kind), Game_Inventory{id, level}));
    const Game_Inventory* held = findRow(getInv(kind), id);
    return held ? held->level : 0;
}

bool Party_Bags::holds(Game_Inventory pair) const {
    // A level of 3 asks for three of a stacked item, but for a single piece of equipment upgraded
    // to exactly 3.
    return numInventory(pair.id, pair.level) >= (DB_Object::isEquipment(pair.id) ? 1 : pair.level);
}

void Party_Bags::remInventory(Game_Inventory pair) {
    if (DB_Object::isEquipment(pair.id))
        remInvEquip(pair.id, pair.level);
    else
        addInventory({pair.id, -pair.level});
}

// SORT_MP, like any mode without a branch here, leaves the bag as it was.
void Party_Bags::sortInventory(int kind, int mode) {
    if (!hasBag(kind))
        return;
    Bag& bag = getInv(kind);
    if (mode == SORT_CAT)
        std::ranges::stable_sort(bag, {}, &Game_Inventory::id);
    else if (mode == SORT_AZ)
        sortByName(bag);
    else if (mode == SORT_LVL)
        std::ranges::stable_sort(bag, std::greater{}, &Game_Inventory::level);
}

int Party_Bags::getNumEquip() const {
    return static_cast<int>(getInv(DB_Object::tWEAPON).size() + getInv(DB_Object::tARMOR).size());
}

Bag Party_Bags::getInvEquip() const {
    Bag pieces = getInv(DB_Object::tWEAPON);
    const Bag& armour = getInv(DB_Object::tARMOR);
    pieces.insert(pieces.end(), armour.begin(), armour.end());
    return pieces;
}

Bag Party_Bags::getInvWeaponType(int type) const {
    Bag weapons = getInv(DB_Object::tWEAPON);
    std::erase_if(weapons, [type](Game_Inventory piece) { return DB_Object::getEquip(piece).getWeaponType() != type; });
    return weapons;
}

void Party_Bags::remInvEquip(int id, int level) {
    if (DB_Object::isEquipment(id))
        removePiece(getInv(DB_Object::getType(id)), {id, level});
}

bool Party_Bags::addPiece(Bag& bag, Game_Inventory piece) const {
    if (piece.id < 0)
        return false;
    if (!invSpaceAvailable()) {
        Game_System::feedback()->playSound("Sound_Wrong");
        return false;
    }
    bag.push_back(piece);
    return true;
}

void Party_Bags::removePiece(Bag& bag, const Game_Inventory& piece) {
    // Addresses are compared first, because equal pieces cannot be told apart by value. As `piece`
    // may lie in the bag itself, it must not be read after the erase.
    auto entry = std::ranges::find_if(bag, [&piece](const Game_Inventory& held) { return &held == &piece; });
    if (entry == bag.end())
        entry = std::ranges::find(bag, piece);
    if (entry != bag.end())
        bag.erase(entry);
}
