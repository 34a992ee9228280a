#pragma once

/// The ids of the status effects. Saves store them.
namespace DB_StatusEffects {

// clang-format off
enum Id : int {
    DEATH = 0,

    // Nerfs
    POISON = 1, SILENCE, CONFUSE, SLEEP, STUN, BLIND, PETRIFY, ATKDOWN, MAGDOWN, DEFDOWN, MDEFDOWN, SPDDOWN,

    // Buffs
    ATKUP = 13, MAGUP, DEFUP, MDEFUP, SPDUP, EVAUP, REGEN, AUTOLIFE, GUARD,

    // Passives
    CRIT = 22, FIRST, EVADE, LUCK, EXP, ITEMPLUS, RANDOMBUFF, RANDOMNERF, VAMPIRIC, NERFPLUS, BUFFPLUS, NERFMINUS,
    LOWHP, GUARDPLUS, HEALPLUS, MPMINUS,
};
// clang-format on

/// Resistances and guards have one entry for each nerf, at its id minus START_NERF.
constexpr int START_NERF = POISON;
constexpr int NUM_NERF = 12;
constexpr int START_BUFF = ATKUP;
constexpr int NUM_BUFF = 9;
/// The statuses that an ordinary action can set or remove: DEATH to AUTOLIFE.
constexpr int NUM_BUFFNERF = 21;
constexpr int START_PASS = CRIT;
constexpr int NUM_STATUSES = MPMINUS + 1;

constexpr int AVG_DURATION = 12;
/// The duration of a status that never counts down.
constexpr int PERMANENT = -1;

} // namespace DB_StatusEffects
