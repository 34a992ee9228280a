#pragma once

#include "battle/Battle_Field.h"
#include "battle/Battle_Voice.h"

#include <string_view>

class Game_Spell;
struct Battle_Spoils;

/// How a battle shows itself. As it stands this shows nothing, which is all that a battle needs to run.
class Battle_View {
public:
    enum class Pose { Stand, Idle, Charge, Cast, Death };

    virtual ~Battle_View() = default;

    // The fighters.

    virtual void pose(const Game_Unit&, Pose) {}
    /// A strike at a unit, or without one at the attacker's foes.
    virtual void attack(const Game_Unit& /*attacker*/, const Game_Unit* /*target*/) {}
    virtual void shake(const Game_Unit&) {}
    virtual void speak(const Game_Unit&, Battle_Voice::Occasion) {}
    /// The enemy has just become its next form.
    virtual void changeForm(Game_Enemy&) {}
    virtual void removeEnemy(const Game_Enemy&) {}

    // Time and turns.

    virtual void showHelp(std::string_view) {}
    virtual void showCounters() {}
    /// HP or MP have changed.
    virtual void refreshUI() {}
    virtual void showTurn(const Game_Unit&) {}
    /// The battle stands still until it is given the hero's command.
    virtual void askCommand(Game_Hero&) {}
    /// Nobody is acting any more.
    virtual void endTurn() {}

    // An action.

    virtual void bringForward(const Game_Unit& /*attacker*/, const Game_Unit& /*target*/) {}
    virtual void showUltimate(const Game_Hero&) {}
    // These answer how many frames the effect takes.
    virtual int addEffect(const Game_Spell&, const Game_Unit&) { return 0; }
    virtual int addEffectArea(const Game_Spell&, Side) { return 0; }
    // Moments worth a close-up.
    virtual void lookAtCaster(const Game_Unit&) {}
    virtual void lookAtTarget(const Game_Unit&) {}
    virtual void lookAtSide(Side) {}

    // The end: first the banner, then the result.

    virtual void showVictory() {}
    virtual void showVictoryScreen(const Battle_Spoils&) {}
    virtual void showDefeat() {}
    virtual void showDefeatScreen(int /*goldLost*/) {}
    virtual void showFlight() {}
};
