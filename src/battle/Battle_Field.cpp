/*
 * Holds the fighters of both sides and answers who is on a side, alive, dead or open to a random
 * attack. The lists are views built on each call from one list of pointers, with the heroes in
 * front, and death is read from the units themselves.
 */
#include "battle/Battle_Field.h"

#include "enemies/DB_Enemy.h"
#include "runtime/Random.h"

#include <algorithm>

// Copies the party's list of pointers, not the heroes, so what happens in battle happens to the
// party itself.
Battle_Field::Battle_Field(const std::vector<Game_Troop>& troops) : myHeroes(Game_System::Hero) {
    for (const Game_Troop member : troops)
        myEnemies.push_back(DB_Enemy::getEnemy(member.getID()).value());
    for (const auto& hero : myHeroes)
        myEveryone.push_back(hero.get());
    // Pointers are taken only when myEnemies is complete, since a growing vector moves its
    // elements. Nothing may be added to it or removed later.
    for (Game_Enemy& enemy : myEnemies)
        myEveryone.push_back(&enemy);
}

Battle_Field::Units Battle_Field::on(Side side) const {
    // With three heroes and two enemies, places 0 to 2 are the party and 3 and 4 the troop.
    const auto firstEnemy = myEveryone.begin() + std::ssize(myHeroes);
    return side == Side::Party ? Units(myEveryone.begin(), firstEnemy) : Units(firstEnemy, myEveryone.end());
}

Battle_Field::Units Battle_Field::living(Side side) const {
    Units units = on(side);
    std::erase_if(units, [](const Game_Unit* unit) { return unit->isDead(); });
    return units;
}

Battle_Field::Units Battle_Field::dead(Side side) const {
    Units units = on(side);
    std::erase_if(units, [](const Game_Unit* unit) { return !unit->isDead(); });
    return units;
}

int Battle_Field::indexOf(const Game_Unit& unit) const {
    const Units units = on(sideOf(unit));
    return static_cast<int>(std::ranges::find(units, &unit) - units.begin());
}

Game_Enemy* Battle_Field::boss() {
    // Searched from the back, so the last of several bosses is found.
    const auto last = std::find_if(myEnemies.rbegin(), myEnemies.rend(),
                                   [](const Game_Enemy& enemy) { return enemy.isBoss() != Game_Enemy::NORMAL; });
    return last == myEnemies.rend() ? nullptr : &*last;
}

Game_Unit* Battle_Field::chooseRandom(Side side) const {
    const Units units = living(side);
    if (units.empty())
        return nullptr;
    // With several guards, the first in party order takes the attack. Enemies on guard draw
    // nothing.
    for (Game_Unit* unit : units)
        if (side == Side::Party && unit->hasStatus(DB_StatusEffects::GUARD))
            return unit;
    return Random::pick(units);
}

bool Battle_Field::partyCanFight() const {
    // A party whose living members are all petrified counts as beaten.
    return std::ranges::any_of(living(Side::Party),
                               [](const Game_Unit* hero) { return !hero->hasStatus(DB_StatusEffects::PETRIFY); });
}
