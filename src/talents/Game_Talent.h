#pragma once

#include "talents/TalentIds.h"

#include <vector>

/// One node of a talent grid: a stat raise, a spell, or a choice between two raises.
struct Game_Talent {
    /// A DB_Talent::NodeKind.
    int type = DB_Talent::T_SPELL;
    /// The raise, or the spell's id.
    int inc = 0;
    /// In skill points. A choice costs nothing itself: its options do.
    int cost = 0;
    std::vector<Game_Talent> choose{};

    const std::vector<Game_Talent>& getChoose() const { return choose; }
};
