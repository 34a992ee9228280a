#pragma once

#include "core/Game_Inventory.h"

#include <optional>
#include <vector>

class Game_Hero;

/// One of a hero's equipment slots, and the trade between it and the party's bags. Nothing is ever lost on the way.
class Equip_Slot {
public:
    using Pieces = std::vector<Game_Inventory>;

    /// `slot` is a Window_Stats::Slot.
    Equip_Slot(Game_Hero& hero, int slot) : dHero(hero), mySlot(slot) {}

    bool isWeapon() const;
    bool isOpen() const;
    Game_Inventory worn() const;
    /// What the bags hold that fits.
    Pieces candidates() const;

    /// Puts on a candidate, by its index, and answers the pieces that its family has pushed out of the other slots.
    /// When the bags have no room for those, nothing changes and there is no answer.
    std::optional<Pieces> equip(int candidate) const;
    /// Answers whether the bags had room.
    bool remove() const;

private:
    Pieces& bag() const;
    bool fits(Game_Inventory piece) const;
    Pieces::iterator findInBag(int candidate) const;
    Pieces dress(Game_Hero& hero, Game_Inventory piece) const;

    Game_Hero& dHero;
    int mySlot;
};
