#pragma once

#include "core/Game_Inventory.h"
#include "core/ObjectIds.h"

#include <array>
#include <vector>

/// The party's gold and its nine bags. Weapons and armour lie piece by piece, at their upgrade levels; all else
/// lies in stacks. Worn pieces and the cards of the deck are in no bag.
class Party_Bags {
public:
    using Bag = std::vector<Game_Inventory>;

    /// The most weapons and armour pieces that can be carried, taken together.
    static constexpr int INV_SLOTS = 9999;

    enum SortMode : int { SORT_CAT = 0, SORT_AZ = 1, SORT_LVL = 2, SORT_MP = 3 };

    int getGold() const { return myGold; }
    void setGold(int gold) { myGold = gold; }
    /// A negative amount pays; the caller makes sure that the party can.
    void addGold(int amount);

    /// Gives anything that has an id, gold and skill points too. A negative level takes from a stack.
    void addInventory(Game_Inventory pair);
    /// The size of a stack, or the number of pieces of exactly this level.
    int numInventory(int id, int level = -1) const;
    /// Whether there are so many of an item, or one piece of exactly this level.
    bool holds(Game_Inventory pair) const;
    /// Takes out what holds() looks for.
    void remInventory(Game_Inventory pair);
    void sortInventory(int kind, int mode);

    /// The live bag of a kind of object, which must be one that has a bag.
    Bag& getInv(int kind) { return myBags.at(bagIndex(kind)); }
    const Bag& getInv(int kind) const { return myBags.at(bagIndex(kind)); }
    Bag& getInvHeal() { return getInv(DB_Object::tHEAL); }
    Bag& getInvThrow() { return getInv(DB_Object::tTHROW); }
    Bag& getInvComponent() { return getInv(DB_Object::tCOMPONENT); }
    Bag& getInvIngredient() { return getInv(DB_Object::tINGREDIENT); }
    Bag& getInvKey() { return getInv(DB_Object::tKEY); }
    Bag& getInvPet() { return getInv(DB_Object::tPET); }
    Bag& getInvWeapon() { return getInv(DB_Object::tWEAPON); }
    Bag& getInvArmor() { return getInv(DB_Object::tARMOR); }
    Bag& getInvCard() { return getInv(DB_Object::tCARD); }

    /// False for an empty slot, and with a buzz when there is no space.
    bool addInvWeapon(Game_Inventory piece) { return addPiece(getInvWeapon(), piece); }
    bool addInvArmor(Game_Inventory piece) { return addPiece(getInvArmor(), piece); }
    int getNumEquip() const;
    bool invSpaceAvailable() const { return getNumEquip() < INV_SLOTS; }
    /// The weapons, then the armour.
    Bag getInvEquip() const;
    /// The weapons of one kind, such as the swords, in bag order.
    Bag getInvWeaponType(int type) const;

    /// Removes the first piece of this id and level, if there is one.
    void remInvEquip(int id, int level);
    /// Given one of the bag's own entries, removes that very entry; given a copy, the first that equals it.
    void remInvWeapon(const Game_Inventory& piece) { removePiece(getInvWeapon(), piece); }
    void remInvArmor(const Game_Inventory& piece) { removePiece(getInvArmor(), piece); }

private:
    static constexpr std::array<int, 9> KINDS = {DB_Object::tHEAL,       DB_Object::tTHROW, DB_Object::tCOMPONENT,
                                                 DB_Object::tINGREDIENT, DB_Object::tKEY,   DB_Object::tPET,
                                                 DB_Object::tWEAPON,     DB_Object::tARMOR, DB_Object::tCARD};

    /// Past the end for a kind without a bag.
    static std::size_t bagIndex(int kind);
    static bool hasBag(int kind) { return bagIndex(kind) < KINDS.size(); }
    static void removePiece(Bag& bag, const Game_Inventory& piece);
    bool addPiece(Bag& bag, Game_Inventory piece) const;

    int myGold = 0;
    std::array<Bag, KINDS.size()> myBags;
};
