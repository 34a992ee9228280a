#pragma once

#include "ui/Game_Float.h"
#include "units/Unit_View.h"

#include <string_view>

/// A damage or healing number, a miss or a resisted status, which rises and is gone.
class Game_Battle_CombatText : public Game_Float {
public:
    using enum Unit_View::TextKind;

    explicit Game_Battle_CombatText(std::string_view text, Unit_View::TextKind kind = HPLOSS, double posX = 0,
                                    double posY = 0);
};
