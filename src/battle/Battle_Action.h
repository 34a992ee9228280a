#pragma once

#include "battle/Battle_Pacer.h"
#include "battle/Battle_View.h"
#include "units/Game_Spell.h"

#include <functional>

/// Plays actions out, whoever takes them: a wind-up, and then for each hit the cast, the effect and the damage.
class Battle_Action {
public:
    /// What an action needs to know of the battle around it.
    struct Setting {
        Battle_Field& field;
        Battle_View& view;
        Battle_Pacer& pacer;
        bool mayFlee;
        // One of these ends every action.
        std::function<void()> finished;
        std::function<void()> fled;
    };

    explicit Battle_Action(Setting setting);

    /// `target` is null for an action that picks its own.
    void runSpell(Game_Unit& attacker, Game_Spell spell, Game_Unit* target);

private:
    /// Answers how long the wind-up lasts.
    int announce();
    void startUltimate();
    void showSpellCastAnim();
    void showEffect();
    void showDamage();
    void finish();

    // These answer the length of the effect.
    int placeEffect();
    int placeEffectOn(Side side);
    void thankCaster(const Battle_Field::Units& helped) const;

    bool isSingleTarget() const;
    /// The side that an area action covers, or that a random target is drawn from.
    Side targetSide() const;
    /// These answer the HP that was lost in all, below 0 for healing.
    int resolveHit();
    int hit(const Battle_Field::Units& units);
    void payForHit();
    void showReactions() const;
    void showFallen(const Battle_Field::Units& livingEnemies) const;
    bool tryToFlee() const;
    bool drawFollowUp();

    Setting my;
    Game_Unit* unitAttacker = nullptr;
    Game_Unit* unitDefender = nullptr;
    Game_Spell mySpell;
    /// The hits still to come.
    int numTimes = 0;
};
