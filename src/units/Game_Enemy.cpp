/*
 * Fills in an enemy's stats, moves and rewards, starting from a plain attack that the constructor
 * puts first in the move list.
 */
#include "units/Game_Enemy.h"

#include "core/ObjectIds.h"
#include "units/SpellIds.h"

namespace {

constexpr int PLAIN_ATTACK_WEIGHT = 5;

} // namespace

Game_Enemy::Game_Enemy() {
    setEnemy(true);
    addMove(DB_Spells::M_ATTACK, PLAIN_ATTACK_WEIGHT);
}

void Game_Enemy::setEnStats(const Stat_Rank& rank, double hp, double atk, double mag, double spd, double exp,
                            double gold) {
    // Products and quotients are truncated: power 100 with atk 3 gives 33. The divisors must not
    // be zero.
    initHP(static_cast<int>(rank.hp * hp));
    setStats(static_cast<int>(rank.power / atk), static_cast<int>(rank.power / mag),
             static_cast<int>(rank.speed * spd));
    setEXP(static_cast<int>(rank.sp * exp));
    // Omitting gold replaces the initial drop of 100 with 0.
    setGoldDrop(static_cast<int>(rank.gold * gold));
}

void Game_Enemy::addMove(int spell, int weight, int cooldown, int maxCooldown) {
    myMoves.emplace_back(spell, weight, cooldown, maxCooldown);
}

void Game_Enemy::addLoot(int objectID, int count, double percent) {
    // An invalid id adds no loot entry.
    if (objectID != DB_Object::tINVALID)
        myLoot.push_back({objectID, count, percent});
}

void Game_Enemy::resetLootExpGold() {
    resetLoot();
    setEXP(0);
    setGoldDrop(0);
}
