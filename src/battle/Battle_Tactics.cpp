/*
 * Chooses the spell and target for a turn that nobody commands, be it an enemy's or a confused
 * unit's. forEnemy asks drawMove for a move unless silence leaves only the plain attack, while
 * forConfused passes the moves by and rolls for a side.
 */
#include "battle/Battle_Tactics.h"

#include "battle/Battle_Field.h"
#include "core/DB_Data.h"
#include "runtime/Random.h"
#include "units/DB_Spells.h"

namespace Battle_Tactics {
namespace {

/// The percentage of confused attacks that fall on the attacker's own side.
constexpr int FRIENDLY_FIRE = 40;

} // namespace

int drawMove(Game_Enemy& enemy) {
    std::vector<Game_Enemy_Move>& moves = enemy.getMoves();
    int total = 0;
    for (const Game_Enemy_Move& move : moves)
        total += move.cooldown() == 0 ? move.ratio() : 0;

    // Rounding leans the draw toward the first move, the plain attack, and the enemies are balanced for that.
    int draw = DB_Data::round(Random::next() * total);
    // Stays the plain attack if no move is rested. With rested ratios of 50 and 30, a draw of 60
    // passes the first, leaves 10, and takes the second.
    int spell = DB_Spells::M_ATTACK;
    for (Game_Enemy_Move& move : moves) {
        if (move.cooldown() != 0)
            continue;
        if (draw <= move.ratio()) {
            spell = move.spellNum();
            move.resetCooldown();
            break;
        }
        draw -= move.ratio();
    }
    // Runs after the draw, so the move just chosen has its new rest counted down this turn too.
    for (Game_Enemy_Move& move : moves)
        move.runTurn();
    return spell;
}

Choice forEnemy(Game_Enemy& enemy, const Battle_Field& field) {
    const int move = enemy.hasStatus(DB_StatusEffects::SILENCE) ? DB_Spells::M_ATTACK : drawMove(enemy);
    Choice choice{DB_Spells::getSpell(move == DB_Spells::M_ATTACK ? DB_Spells::ATTACK : move).value()};
    if (choice.spell.getScope() == Game_Spell::scONEENEMY)
        choice.target = field.chooseRandom(Side::Party);
    else if (choice.spell.getScope() == Game_Spell::scONEALLY)
        choice.target = field.chooseRandom(Side::Enemies);
    return choice;
}

Choice forConfused(Game_Unit& unit, const Battle_Field& field) {
    // A confused enemy turns on its own side on rolls 0 to 39; a confused hero strikes the enemies
    // on 0 to 59.
    const int atEnemies = unit.isEnemy() ? FRIENDLY_FIRE : 100 - FRIENDLY_FIRE;
    Game_Unit* target = field.chooseRandom(Random::below(100) < atEnemies ? Side::Enemies : Side::Party);
    if (Random::below(100) <= DB_Data::CONFUSE_SNAP)
        unit.removeStatusEffect(DB_StatusEffects::CONFUSE);
    return {DB_Spells::getSpell(DB_Spells::ATTACK).value(), target};
}

} // namespace Battle_Tactics
