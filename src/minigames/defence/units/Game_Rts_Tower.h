#pragma once

#include "minigames/defence/units/Game_Rts_Char.h"

/// A hired mercenary.
class Game_Rts_Tower : public Game_Rts_Char {
public:
    int upgrade = -1; ///< the id of the next tier, if there is one
};
