#pragma once

#include "units/Game_Enemy.h"

/// The arena's fighters: monsters and kings of the other tables, chained into waves and paying the arena's prizes.
namespace DB_Enemy_Arena {

/// Each call draws the species of a wave anew. An id without a row gives a bare enemy.
Game_Enemy getEnemy(int id);

} // namespace DB_Enemy_Arena
