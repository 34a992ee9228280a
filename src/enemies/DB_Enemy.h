#pragma once

#include "enemies/EnemyIds.h"
#include "units/Game_Enemy.h"

#include <optional>

namespace DB_Enemy {

/// A new enemy, as strong as the party's mode makes it, with its loot and steals drawn afresh. An id below 1000
/// without a row gives a bare one, which has no name; an id of 1000 or more gives none.
std::optional<Game_Enemy> getEnemy(int id);

} // namespace DB_Enemy
