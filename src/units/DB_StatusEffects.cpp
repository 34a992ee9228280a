/*
 * Looks up what a status is called, which icon it shows and which clock wears it off, from one
 * constant table. The lookups all go through rowOf, which finds the row by id and falls back to a
 * blank one, so an unknown id yields empty text and false instead of an error. They keep no state
 * and may be called in any order.
 */
#include "units/DB_StatusEffects.h"

#include "core/Id_List.h"
#include "runtime/Random.h"

namespace DB_StatusEffects {
namespace {

// A status has at most one counter, so isTurnCounter and isTickCounter are never both true for an
// id. NEVER is what a row gets when it names no counter, as PETRIFY does, and makes both false.
enum Counter { NEVER, TURNS, TICKS };

struct StatusRow {
    // Marks a blank row. If the table held fewer rows than NUM_STATUSES, the leftover slots would
    // carry it too.
    int id = -1;
    std::string_view name;
    std::string_view icon;
    Counter counter = NEVER;
};

// An icon does not identify a status: GUARD and DEFUP share one. EVAUP has no name and the
// passives have no icon.
constexpr StatusRow statuses[NUM_STATUSES] = {
    {.id = DEATH, .name = "DEATH", .icon = "mcStatusDeath"},
    {.id = POISON, .name = "POISON", .icon = "mcStatusPoison", .counter = TICKS},
    {.id = SILENCE, .name = "SILENCE", .icon = "mcStatusSilence", .counter = TURNS},
    {.id = CONFUSE, .name = "CONFUSE", .icon = "mcStatusConfuse", .counter = TURNS},
    {.id = SLEEP, .name = "SLEEP", .icon = "mcStatusSleep", .counter = TICKS},
    {.id = STUN, .name = "STUN", .icon = "mcStatusStun", .counter = TICKS},
    {.id = BLIND, .name = "BLIND", .icon = "mcStatusBlind", .counter = TURNS},
    {.id = PETRIFY, .name = "STONE", .icon = "mcStatusStone"},
    {.id = ATKDOWN, .name = "ATK DOWN", .icon = "mcStatusAtkDown", .counter = TURNS},
    {.id = MAGDOWN, .name = "MAG DOWN", .icon = "mcStatusMagDown", .counter = TURNS},
    {.id = DEFDOWN, .name = "DEF DOWN", .icon = "mcStatusDefDown", .counter = TICKS},
    {.id = MDEFDOWN, .name = "MDEF DOWN", .icon = "mcStatusMDefDown", .counter = TICKS},
    {.id = SPDDOWN, .name = "SPD DOWN", .icon = "mcStatusSpdDown", .counter = TICKS},
    {.id = ATKUP, .name = "ATK UP", .icon = "mcStatusAtkUp", .counter = TURNS},
    {.id = MAGUP, .name = "MAG UP", .icon = "mcStatusMagUp", .counter = TURNS},
    {.id = DEFUP, .name = "DEF UP", .icon = "mcStatusDefUp", .counter = TICKS},
    {.id = MDEFUP, .name = "MDEF UP", .icon = "mcStatusMDefUp", .counter = TICKS},
    {.id = SPDUP, .name = "SPD UP", .icon = "mcStatusSpdUp", .counter = TICKS},
    {.id = EVAUP, .icon = "mcStatusEvade"},
    {.id = REGEN, .name = "REGEN", .icon = "mcStatusRegen", .counter = TICKS},
    {.id = AUTOLIFE, .name = "AUTO LIFE", .icon = "mcStatusLife"},
    {.id = GUARD, .name = "GUARD", .icon = "mcStatusDefUp", .counter = TURNS},
    {.id = CRIT, .name = "CRIT PLUS"},
    {.id = FIRST, .name = "FIRST STRIKE"},
    {.id = EVADE, .name = "EVASION"},
    {.id = LUCK, .name = "LUCKY!"},
    {.id = EXP, .name = "EXP BONUS"},
    {.id = ITEMPLUS, .name = "ITEM SPEED/POTENCY"},
    {.id = RANDOMBUFF, .name = "RANDOM BUFF"},
    {.id = RANDOMNERF, .name = "RANDOM NERF"},
    {.id = VAMPIRIC, .name = "VAMPIRIC"},
    {.id = NERFPLUS, .name = "NERF PLUS"},
    {.id = BUFFPLUS, .name = "BUFF PLUS"},
    {.id = NERFMINUS, .name = "RESISTANCE"},
    {.id = LOWHP, .name = "LAST RESORT"},
    {.id = GUARDPLUS, .name = "GUARD PLUS"},
    {.id = HEALPLUS, .name = "HEAL PLUS"},
    {.id = MPMINUS, .name = "REDUCE MP REQ"},
};

// Returns a copy, yet the views taken from it outlive it, because they point at string literals.
StatusRow rowOf(int id) {
    const StatusRow* row = findRow(statuses, id);
    return row ? *row : StatusRow{};
}

} // namespace

std::string_view getName(int id) {
    return rowOf(id).name;
}

std::string_view getStatusIcon(int id) {
    return rowOf(id).icon;
}

bool isTurnCounter(int id) {
    return rowOf(id).counter == TURNS;
}

bool isTickCounter(int id) {
    return rowOf(id).counter == TICKS;
}

// The candidates are listed by hand, so a new nerf is not drawn until it is added here too.
int getRandomNerf() {
    return Random::pick({POISON, SILENCE, CONFUSE, SLEEP, STUN, BLIND, ATKDOWN, MAGDOWN, DEFDOWN, MDEFDOWN, SPDDOWN});
}

} // namespace DB_StatusEffects
