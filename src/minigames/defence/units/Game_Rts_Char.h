#pragma once

#include "minigames/defence/Rts_Grid.h"
#include "minigames/defence/units/Game_Rts_Spell.h"
#include "minigames/defence/units/Game_Rts_Unit.h"

#include <vector>

/// A fighter on a defence field: it has hit points, charges up an attack and walks a path.
class Game_Rts_Char : public Game_Rts_Unit {
public:
    enum Anim : int { ANIM_STAND, ANIM_LEFT, ANIM_RIGHT };

    int id = -1;
    bool isEnemy = false;
    int hp = 0;
    int maxHp = 0;
    int attack = 0;       ///< damage, healing or gold, whichever its spell deals out
    int attackSpeed = 0;  ///< ticks from one action to the next
    double moveSpeed = 0; ///< pixels a tick, on each axis
    int gold = 0;         ///< a mercenary's price, an enemy's bounty
    Game_Rts_Spell spell;

    void initHP(int amount) { hp = maxHp = amount; }
    void addHP(int amount);
    bool isDead() const { return hp <= 0; }
    int getHPPercent() const;

    /// Stands it on a cell.
    void place(Vec2i cell);
    /// An empty path changes nothing.
    void setPath(Rts_Grid::Path path);
    /// What is left to walk.
    const Rts_Grid::Path& getPath() const { return myPath; }
    /// Where it stands, or will once it has arrived.
    Vec2i getGoalLoc() const { return myGoal; }
    void movePath();
    /// The loop that its figure should be playing.
    Anim animStatus() const { return myAnim; }

    void runCooldown();
    bool canAttack() const { return myCharge == 0; }
    /// Starts the charge again.
    void attacked();
    /// 100 just after an action, 0 when it is ready.
    int getCooldownPercent() const { return 100 * myCharge / attackSpeed; }

    /// One that is already held is neither renewed nor lengthened.
    void addStatusEffect(Game_Rts_StatusEffect effect);
    bool hasStatusEffect(int type) const;
    void runStatusEffects();

private:
    Rts_Grid::Path myPath;
    Vec2i myGoal;
    Anim myAnim = ANIM_STAND;
    int myCharge = 0; ///< ticks until it may act
    std::vector<Game_Rts_StatusEffect> myEffects;
};
