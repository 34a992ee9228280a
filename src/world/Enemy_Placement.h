#pragma once

#include "enemies/Game_Troop.h"
#include "world/Game_DEnemy.h"

class Game_DCell;

/// Where the members of a troop stand when a room is set up.
namespace Enemy_Placement {

Game_DEnemy place(Game_Troop member, const Game_DCell& cell, const Game_DUnit& hero, Game_DChar::Walls walls);

/// A hero who has fled from an enemy that bars the room is still touching it. This stands him just clear, on the side
/// that he came from.
void stepBack(Game_DChar& hero, const Game_DUnit& band);

} // namespace Enemy_Placement
