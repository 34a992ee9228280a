#pragma once

#include "core/Game_Inventory.h"

#include <string>
#include <string_view>
#include <vector>

/// What a unit asks of the body that stands for it on the battle screen.
class Unit_View {
public:
    enum TextKind : int { HPLOSS, HPGAIN, MPLOSS, MPGAIN, BUFF };

    virtual ~Unit_View() = default;

    /// Redraws the row of status icons.
    virtual void showStatusEffects(const std::vector<Game_Inventory>& statuses) = 0;
    /// A rising text at an offset from the body. It may be empty.
    virtual void addCombatText(const std::string& text, TextKind kind, int x, int y) = 0;
    /// Plays a library clip that moves with the body.
    virtual void addEffect(std::string_view clip) = 0;
    /// Whether the body carries a thin HP bar.
    virtual bool isShowingHP() const = 0;
    virtual void updateHP(int percent, int hp) = 0;
    virtual void animDeath() = 0;
};
