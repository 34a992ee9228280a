#pragma once

#include "enemies/EnemyIds.h"
#include "units/Game_Enemy.h"

namespace DB_Enemy {

/// A new enemy, as strong as the party's mode makes it, with its loot and steals drawn afresh. An id without a row
/// gives a bare one, which has no name.
Game_Enemy getEnemy(int id);

} // namespace DB_Enemy
