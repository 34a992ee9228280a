#pragma once

#include "units/Game_Spell.h"
#include "units/SpellIds.h"

#include <optional>

/// Every action that is not an item: the heroes' skills, spells and ultimates, and the enemies' moves.
namespace DB_Spells {

bool exists(int id);

/// A new record, or none for an id without a row. A few actions draw part of themselves anew at every call.
std::optional<Game_Spell> getSpell(int id);

/// The Category under which menus list the action.
int getCategory(int id);

/// Whether the id is one of the three levels of bomb throwing, as opposed to the Burst command that they unlock.
constexpr bool isBomb(int id) {
    return id == TBOMB1 || id == TBOMB2 || id == TBOMB3;
}

} // namespace DB_Spells
