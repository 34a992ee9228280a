#pragma once

#include "units/Game_Spell.h"

class Battle_Field;
class Game_Enemy;
class Game_Unit;

/// What a unit does with a turn that the player does not direct.
namespace Battle_Tactics {

struct Choice {
    Game_Spell spell;
    /// Null where the action picks its own targets.
    Game_Unit* target = nullptr;
};

/// Draws one of the moves that are rested, by weight, and counts the rests down. Answers its spell id.
int drawMove(Game_Enemy& enemy);
Choice forEnemy(Game_Enemy& enemy, const Battle_Field& field);
/// A plain attack on either side. The unit may come to its senses as it strikes.
Choice forConfused(Game_Unit& unit, const Battle_Field& field);

} // namespace Battle_Tactics
