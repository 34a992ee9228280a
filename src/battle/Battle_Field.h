#pragma once

#include "core/Game_System.h"
#include "enemies/Game_Troop.h"
#include "units/Game_Enemy.h"
#include "units/Game_Hero.h"

#include <vector>

enum class Side { Party, Enemies };

inline Side sideOf(const Game_Unit& unit) {
    return unit.isEnemy() ? Side::Enemies : Side::Party;
}
inline Side foesOf(const Game_Unit& unit) {
    return unit.isEnemy() ? Side::Party : Side::Enemies;
}

/// Who is fighting: the party and one troop. Every unit keeps its address for the whole battle, since a next form
/// takes the very place of the one before.
class Battle_Field {
public:
    using Units = std::vector<Game_Unit*>;

    explicit Battle_Field(const std::vector<Game_Troop>& troops);
    Battle_Field(const Battle_Field&) = delete;
    Battle_Field& operator=(const Battle_Field&) = delete;

    const Game_System::Party& heroes() const { return myHeroes; }
    std::vector<Game_Enemy>& enemies() { return myEnemies; }
    const std::vector<Game_Enemy>& enemies() const { return myEnemies; }

    /// Heroes first, then enemies: the order in which they get their turns.
    const Units& everyone() const { return myEveryone; }
    Units on(Side side) const;
    Units living(Side side) const;
    Units dead(Side side) const;
    /// The place of a unit within its side.
    int indexOf(const Game_Unit& unit) const;
    /// The last boss of the troop, or null.
    Game_Enemy* boss();

    /// A living unit, or null. A hero on guard draws all that is aimed at the party.
    Game_Unit* chooseRandom(Side side) const;
    /// Whether any hero is neither dead nor turned to stone.
    bool partyCanFight() const;

private:
    Game_System::Party myHeroes;
    std::vector<Game_Enemy> myEnemies;
    Units myEveryone;
};
