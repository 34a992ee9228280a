#pragma once

/// The talent classes, their levels and the kinds of node on their grids.
namespace DB_Talent {

enum Class : int { FIGHTER, TANK, THIEF, MAGE, ROGUE, HEALER };

constexpr int MAX_CLASS = 6;
constexpr int MAX_LEVEL = 5;
constexpr int NUM_TALENTS = MAX_CLASS * MAX_LEVEL;

/// A hero's progress in a class-level that is not open yet.
constexpr int TALENT_LOCKED = -1;

// clang-format off
/// One level of one class.
enum Id : int {
    FIGHTER1, FIGHTER2, FIGHTER3, FIGHTER4, FIGHTER5,
    TANK1, TANK2, TANK3, TANK4, TANK5,
    THIEF1, THIEF2, THIEF3, THIEF4, THIEF5,
    MAGE1, MAGE2, MAGE3, MAGE4, MAGE5,
    ROGUE1, ROGUE2, ROGUE3, ROGUE4, ROGUE5,
    HEALER1, HEALER2, HEALER3, HEALER4, HEALER5,
};
// clang-format on

enum NodeKind : int { T_SPELL = 0, T_HP = 1, T_MP = 2, T_ATK = 3, T_MAG = 4, T_SPD = 5, T_CHOOSE = 7 };

/// The talent id of a class and a level (from 0), or -1 if there is none.
constexpr int convertCL(int tClass, int level) {
    const bool exists = tClass >= 0 && tClass < MAX_CLASS && level >= 0 && level < MAX_LEVEL;
    return exists ? tClass * MAX_LEVEL + level : -1;
}

} // namespace DB_Talent
