#pragma once

#include "talents/TalentIds.h"

#include <span>
#include <string_view>

namespace DB_Talent {

/// What one hero learns in one class-level.
struct TalentRow {
    struct Spell {
        int id = 0; ///< 0 in the places that a row leaves unused
        /// Where it goes into the list, which by then holds the spells named before it.
        int index = 0;
    };

    Id id;
    /// What a node adds to HP, MP, ATK, MAG and SPD.
    int raises[5];
    /// The stat nodes in order: H for HP, P for MP, A for ATK, M for MAG, S for SPD, and (X/Y) for a choice.
    /// A digit after a letter is a raise of its own.
    std::string_view nodes;
    Spell spells[4];
};

/// A hero's rows, by talent id. A guest has none.
std::span<const TalentRow> rowsOf(int heroID);

} // namespace DB_Talent
