#pragma once

#include "units/Stat_Rank.h"

#include <optional>

class Game_Enemy;

/// What the enemy tables of all chapters share: the stat ranks, and the making of loot and steals. The chapter `ch`
/// runs from 1 to 5, and is 6 for hard mode and the post-game.
namespace DB_Enemy_Common {

/// The stat rank of a key, whose tens are the chapter (11 to 13, 21, 22, ... 51) or the post-game (61 to 70).
std::optional<Stat_Rank> rank(int key);

constexpr int POST_GAME = 6;

// The chances of drops, in percent.
constexpr int CARDRATIO = 15;
constexpr int INGRATIO = 5;
constexpr int REMEDYRATIO = 8;
constexpr int COMPRATIO = 5;
int UPLOOTRATIO(int ch);
int RARERATIO(int ch);

// Pickers. Each draws an object that suits the chapter, or answers DB_Object::tINVALID when it has none.
int HPOT(int ch);
int MPOT(int ch);
int BOMB(int ch);
int COMP(int ch);
/// Only tiers 2 and 3 have any.
int getRareArmors(int ch, int tier);
// A flask, and a permanent stat gain. These are the same in every chapter.
int SPOT(int ch = 0);
int STATPOT(int ch = 0);

/// How seldom an enemy carries something to steal.
enum StealClass : int { ST_ING, ST_RARE, ST_SRARE };

/// Tier 1 drops potions, tier 2 also supplies and armour, tier 3 also flasks and gems.
void getCommonLoot(Game_Enemy& enemy, int ch, int tier, bool mp = true, bool rem = true);
/// `bonus` raises every chance.
void getBossLoot(Game_Enemy& enemy, int ch, int bonus = 0);
/// In the post-game, `bonus` raises the chance that the boss carries each object.
void getBossSteal(Game_Enemy& enemy, int ch, int bonus = 0);
/// Lets chance decide whether this enemy carries the object at all.
void addRareSteal(Game_Enemy& enemy, int object, int tier, StealClass rarity, int bonus = 0);

} // namespace DB_Enemy_Common
