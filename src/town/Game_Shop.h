#pragma once

#include "core/Game_Inventory.h"
#include "core/ObjectIds.h"

#include <map>
#include <vector>

/// A town's stock, which never runs out. A shop does not deal in a kind whose shelf is empty.
struct Game_Shop {
    using Shelf = std::vector<Game_Inventory>;

    Shelf arrHeal{};
    Shelf arrThrow{};
    Shelf arrComponent{};
    Shelf arrIngredient{};
    Shelf arrKey{};
    Shelf arrPet{};
    Shelf arrWeapon{};
    Shelf arrArmor{};

    /// The shelves that hold anything, by DB_Object::Type.
    std::map<int, Shelf> byKind() const {
        std::map<int, Shelf> shelves;
        for (const Shelf& shelf : {arrHeal, arrThrow, arrComponent, arrIngredient, arrKey, arrPet, arrWeapon, arrArmor})
            if (!shelf.empty())
                shelves[DB_Object::getType(shelf.front().id)] = shelf;
        return shelves;
    }
};
