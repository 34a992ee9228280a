#pragma once

#include "units/StatusIds.h"

#include <array>
#include <string_view>

/// What each status is called, how it looks and how it wears off.
namespace DB_StatusEffects {

/// Points of resistance against each nerf, indexed by its id minus START_NERF.
using Resists = std::array<double, NUM_NERF>;

/// Empty for an id without a name.
std::string_view getName(int id);
/// The icon's library name; empty for passives.
std::string_view getStatusIcon(int id);

inline std::string_view getNerfName(int index) {
    return getName(index + START_NERF);
}
inline std::string_view getBuffName(int index) {
    return getName(index + START_BUFF);
}
inline std::string_view getNerfIcon(int index) {
    return getStatusIcon(index + START_NERF);
}
inline std::string_view getBuffIcon(int index) {
    return getStatusIcon(index + START_BUFF);
}

constexpr bool isNerf(int id) {
    return id >= START_NERF && id < START_NERF + NUM_NERF;
}
constexpr bool isBuff(int id) {
    return id >= START_BUFF && id < START_BUFF + NUM_BUFF && id != EVAUP;
}

/// Counts down whenever its holder's turn begins.
bool isTurnCounter(int id);
/// Counts down with the battle's status ticks.
bool isTickCounter(int id);

/// Any nerf but PETRIFY.
int getRandomNerf();

} // namespace DB_StatusEffects
