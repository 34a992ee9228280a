#pragma once

#include "ui/Game_Float.h"
#include "units/UnitView.h"

#include <string_view>

/// A damage or healing number, a miss or a resisted status, which rises and is gone.
class Game_Battle_CombatText : public Game_Float {
public:
    using enum UnitView::TextKind;

    explicit Game_Battle_CombatText(std::string_view text, UnitView::TextKind kind = HPLOSS, double posX = 0,
                                    double posY = 0);
};
