#pragma once

#include "runtime/Geometry.h"

#include <memory>
#include <string_view>

class Game_Rts_Char;
class Game_Rts_Enemy;
class Game_Rts_Projectile;
class Game_Rts_Summon;
class Game_Rts_Tower;
class Game_Rts_Unit;

/// What a defence field tells whoever shows it. This one shows nothing, for a field that runs without a window.
class Game_Rts_View {
public:
    virtual ~Game_Rts_View() = default;

    virtual void entered(const std::shared_ptr<Game_Rts_Tower>&) {}
    virtual void entered(const std::shared_ptr<Game_Rts_Enemy>&) {}
    virtual void entered(const std::shared_ptr<Game_Rts_Summon>&) {}
    virtual void entered(const std::shared_ptr<Game_Rts_Projectile>&) {}
    /// A unit has gone at once.
    virtual void left(const Game_Rts_Unit&) {}
    /// A mercenary has died. The field is done with it, but it may take its time to go.
    virtual void fell(const Game_Rts_Tower&) {}
    virtual void acted(const Game_Rts_Char&) {}

    virtual void showDamage(Point, int /*amount*/) {}
    virtual void showHealing(Point, int /*amount*/) {}
    virtual void showMinedGold(Point, int /*amount*/) {}
    virtual void showBounty(Point, int /*amount*/) {}
    virtual void showGift(int /*amount*/) {}
    virtual void showEffect(Point, std::string_view /*clip*/) {}

    /// The gold has changed, or the number of Miners that may still be hired.
    virtual void purseChanged() {}
    /// The queue has come to a step of the tutorial, or with -1 to the end of one.
    virtual void tutorialStep(int /*id*/) {}
};
