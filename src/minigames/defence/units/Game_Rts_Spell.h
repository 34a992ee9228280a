#pragma once

#include <optional>
#include <string_view>

struct Game_Rts_StatusEffect {
    int type = 0;
    int duration = 0; ///< in ticks
};

/// What a unit does whenever it is charged.
struct Game_Rts_Spell {
    /// The comments say what `value` is to each.
    enum Type : int {
        tNONE = -1,
        tCONE,
        tLINE,       ///< the reach in cells
        tAOE,        ///< the radius in pixels
        tPROJECTILE, ///< the shot's pixels a tick
        tSUMMON,     ///< the minion's id
        tHEAL,       ///< the radius in pixels
        tBUFF,       ///< the radius in pixels
        tGOLD,
        tCLOSEST,
        tBARREL,
        tPROJECTILESPREAD, ///< the shots' pixels a tick
    };

    Type type = tNONE;
    double value = -1;
    std::string_view effect = {}; ///< the clip of its shot, or over its targets
    std::optional<Game_Rts_StatusEffect> statusEffect = {};

    bool shoots() const { return type == tPROJECTILE || type == tPROJECTILESPREAD; }
};
