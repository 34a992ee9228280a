#pragma once

#include "units/Game_Enemy_Loot.h"
#include "units/Game_Enemy_Move.h"
#include "units/Game_Unit.h"
#include "units/Stat_Rank.h"

#include <vector>

/// A foe, built for one battle: its moves, what it pays when it falls, and what may rise in its place.
class Game_Enemy : public Game_Unit {
public:
    enum BossKind : int { NORMAL, BOSS, FINAL };

    /// Every enemy starts with the plain attack, so it always has a move to make.
    Game_Enemy();

    /// Scales the stats from a rank. `atk` and `mag` divide its power; the others multiply their columns.
    void setEnStats(const Stat_Rank& rank, double hp, double atk, double mag, double spd, double exp = 0,
                    double gold = 0);

    std::vector<Game_Enemy_Move>& getMoves() { return myMoves; }
    const std::vector<Game_Enemy_Move>& getMoves() const { return myMoves; }
    void addMove(int spell, int weight = 0, int cooldown = 0, int maxCooldown = 0);

    /// A BossKind, not a truth value.
    int isBoss() const { return bBoss; }
    void setBoss(int kind) { bBoss = kind; }
    /// The id of the enemy that takes this one's place, or -1.
    int getNextForm() const { return myNextForm; }
    void setNextForm(int enemyID) { myNextForm = enemyID; }

    int getGoldDrop() const { return myGoldDrop; }
    void setGoldDrop(int gold) { myGoldDrop = gold; }
    const std::vector<Game_Enemy_Loot>& getLoot() const { return myLoot; }
    void addLoot(int objectID, int count, double percent);
    void resetLoot() { myLoot.clear(); }
    void resetLootExpGold();

    /// The hero id whose voice the enemy speaks with, or -1. This is not the enemy's own id.
    int id = -1;

private:
    std::vector<Game_Enemy_Move> myMoves;
    int myGoldDrop = 100;
    std::vector<Game_Enemy_Loot> myLoot;
    int myNextForm = -1;
    int bBoss = NORMAL;
};
