#pragma once

#include "minigames/defence/units/Game_Rts_Char.h"

/// A shot, flying along one row toward the other side.
class Game_Rts_Projectile : public Game_Rts_Unit {
public:
    /// Pixels a tick.
    enum Speed : int { SLOW = 4, MEDIUM = 8, FAST = 16 };

    /// It carries all that it needs of its owner, and so may outlive it.
    explicit Game_Rts_Projectile(const Game_Rts_Char& owner, double offsetY = 0);

    bool isEnemy;
    int attack;
    Game_Rts_Spell spell;

    /// It dies on a wall or beyond the edge.
    void moveProjectile(const Rts_Grid::Cells& grid);
    bool isDead() const { return myDead; }
    void die() { myDead = true; }

private:
    bool myDead = false;
};
