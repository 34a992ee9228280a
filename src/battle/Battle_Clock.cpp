/*
 * Decides who acts next. start() must run first, since it sets the two mean speeds that every
 * counter grows by; they stay fixed, even when units later change speed or fall. After that each
 * step runs the status timer and then advance().
 */
#include "battle/Battle_Clock.h"

#include "battle/Battle_Field.h"
#include "core/DB_Data.h"
#include "runtime/Random.h"
#include "units/DB_Spells.h"

using namespace DB_StatusEffects;

namespace {

// The list must not be empty, as the sum is divided by its size. The fraction is dropped.
int meanSpeed(const Battle_Field::Units& units) {
    double sum = 0;
    for (const Game_Unit* unit : units)
        sum += unit->getTurnSpeed() * DB_Data::SPEEDMOD;
    return static_cast<int>(sum / static_cast<double>(units.size()));
}

void initUnit(Game_Unit& unit) {
    for (const auto [status, duration] : unit.getAutoStatus()) {
        // These two take their strength from whoever casts them.
        if (status == REGEN || status == POISON)
            unit.runSpellDamage(unit, *DB_Spells::getSpell(status == REGEN ? DB_Spells::REGEN1 : DB_Spells::POISON1));
        else
            unit.addStatusEffect(status, duration);
    }
    constexpr int TURN = Battle_Clock::TURN;
    // Set after the opening statuses, because FIRST may be one of them. It gives a full counter,
    // and everyone else gets a random part of half a counter.
    unit.setTurnCounter(unit.hasStatus(FIRST) ? TURN : static_cast<int>(Random::next() * TURN / 2));
    unit.checkHPCrit();
}

} // namespace

double Battle_Clock::costOf(const Game_Spell& spell, const Game_Unit& user) {
    // Rank 3 takes three sixths, so half of a full counter, before any item mastery.
    return TURNRANK * spell.getRank() * (DB_Data::itemMaster(spell, user) ? DB_Data::SE_ITEM_MASTER_TURN : 1);
}

void Battle_Clock::start() {
    normalSpeed = meanSpeed(myField.on(Side::Party));
    averageSpeed = meanSpeed(myField.everyone());
    for (Game_Unit* unit : myField.everyone())
        initUnit(*unit);
}

bool Battle_Clock::runStatusTimer() {
    statusTimer += TURNSTATUS;
    // A step adds a 64th of a full counter and the limit is a sixth, so the statuses tick at about
    // every eleventh step.
    if (statusTimer < TURNRANK)
        return false;
    statusTimer = 0;
    for (Game_Unit* unit : myField.everyone())
        if (!unit->isDead())
            unit->runStatusTickCounter();
    return true;
}

Game_Unit* Battle_Clock::advance() const {
    Game_Unit* first = nullptr;
    for (Game_Unit* unit : myField.everyone()) {
        unit->incTurnCounter(normalSpeed, averageSpeed);
        // The loop goes on after a find, so that everyone gains the same step. When two are full
        // at once, the earlier in the list goes first, which puts heroes before enemies.
        if (!first && unit->getTurnCounter() >= TURN)
            first = unit;
    }
    return first;
}
