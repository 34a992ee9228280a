#pragma once

#include "units/Unit_View.h"

#include <string>

class Game_Spell;
class Game_Unit;

/// One hit of an action on one target: the game's only formula for damage, healing, statuses and stealing.
///
/// Its draws come in a fixed order, on which replays rely: miss, critical, variance, one for each nerf, steal.
class Game_Hit {
public:
    /// The attacker may be its own target.
    Game_Hit(Game_Unit& attacker, Game_Unit& target, const Game_Spell& spell)
        : myAttacker(attacker), myTarget(target), mySpell(spell) {}

    /// Carries the hit out. Answers the damage dealt; healing is below 0.
    int resolve();

private:
    double rollAmount();
    int workingType() const;
    double baseAmount(int type) const;
    double physicalAmount() const;
    double magicAmount() const;
    bool rollMiss() const;
    bool rollCritical() const;
    /// Uses up the target's guard, if the hit meets one, and answers the share of the damage that gets through.
    double meetGuard();
    double boosted(double amount) const;
    double resisted(double amount) const;

    void applyStatuses();
    int adjustedDuration(int status, int duration) const;
    /// Whether the status has to beat the target's resistance.
    bool isHostile(int status) const;
    void castStatus(int status, int duration);
    int applyMP();
    int applyHP(double amount);
    void trySteal();

    void showOutcome(int damage, int mpLoss);
    void changeAttackerHP(int change, const std::string& text, Unit_View::TextKind kind);

    Game_Unit& myAttacker;
    Game_Unit& myTarget;
    const Game_Spell& mySpell;
    bool bMissed = false;
    bool bCritical = false;
};
