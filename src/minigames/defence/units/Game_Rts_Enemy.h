#pragma once

#include "minigames/defence/units/Game_Rts_Char.h"

/// A monster on its way to the base.
class Game_Rts_Enemy : public Game_Rts_Char {
public:
    enum Type : int {
        EN_NORMAL,
        EN_GOLD, ///< walks to the middle of the field and waits there to be robbed
    };

    Type enType = EN_NORMAL;
    bool isFlying = false;
};
