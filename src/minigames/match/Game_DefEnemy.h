#pragma once

#include "minigames/match/DB_Match.h"
#include "minigames/match/Game_DefUnit.h"

#include <algorithm>

/// A walker on the lane, or the boss at its head.
class Game_DefEnemy : public Game_DefUnit {
public:
    explicit Game_DefEnemy(const DB_Match::EnemyRow& row) : Game_DefUnit(row.hp, row.speed), kind(&row) {}

    /// One step down the lane. It never swerves, and stops level with the point.
    void moveTowardsPoint(Point goal) { position.y = std::min(position.y + getSPD(), goal.y); }
    int percentHP() const { return std::max(getHP(), 0) * 100 / getMAXHP(); }

    const DB_Match::EnemyRow* kind;
    int serial = 0;
};
