/*
 * Decides what an enemy drops and what can be stolen from it. The pickers draw an object for the
 * chapter at the moment the enemy is equipped, and the functions that fill the enemy hand it over
 * together with a percentage, so two enemies built alike can differ. A picker's tINVALID is passed
 * on without a test here.
 */
#include "enemies/DB_Enemy_Common.h"

#include "core/DB_Data.h"
#include "core/ObjectIds.h"
#include "runtime/Random.h"
#include "units/ArmorIds.h"
#include "units/Game_Enemy.h"
#include "units/ItemIds.h"

#include <vector>

namespace DB_Enemy_Common {
namespace {

using enum DB_Items::Id;
using enum DB_Armors::Id;
using DB_Object::tINVALID;

/// Armour that can be found from a chapter on.
struct ArmorGroup {
    int tier;
    // The first chapter; later ones keep the group, so the choice grows with `ch`.
    int chapter;
    std::initializer_list<int> pieces;
};

// clang-format off
constexpr ArmorGroup rareArmors[] = {
    {3, 6, {EXP, LUCK, COMPONENT3, COMPONENT6, SUPERALLA, SUPERALLC, FIREIM, WATERIM, EARTHIM, WINDIM}},
    {3, 5, {STATUS1}},
    {3, 4, {FULLDEF1}},
    {3, 3, {SUPERATKA, SUPERMAGA, SUPERSPDA, SUPERATKC, SUPERMAGC, SUPERSPDC}},
    {3, 2, {STAT1, HPMP1}},
    {2, 5, {EVA, CRIT, FIRST}},
    {2, 4, {ATKUPA, ATKUPC, MAGUPA, MAGUPC, DEFUPA, DEFUPC, MDEFUPA, MDEFUPC, SPDUPA, SPDUPC, REGENA, REGENC}},
    {2, 3, {HP1, MP1, ATK1, MAG1, SPD1, DEF1, MDEF1}},
    {2, 2, {POISON, SILENCE, CONFUSE, SLEEP, STUN, BLIND, SPDDOWN}},
    {2, 1, {FIRE1, WATER1, EARTH1, WIND1}},
};
// clang-format on

struct StealOdds {
    // Percent chance that the enemy gets the object at all; `stolen` is the chance then handed to
    // addSteal.
    int carried;
    int stolen;
};

/// By class, then tier.
constexpr StealOdds stealOdds[3][3] = {
    {{50, 50}, {40, 45}, {30, 40}},
    {{25, 50}, {20, 45}, {15, 40}},
    {{15, 40}, {10, 35}, {5, 30}},
};

// Guards the lookups by ch - 1 below, whose tables hold six entries.
constexpr bool isChapter(int ch) {
    return ch >= 1 && ch <= POST_GAME;
}

int either(int first, int second, double percent = 50) {
    return DB_Data::roll(percent) ? first : second;
}

int handful() {
    return Random::below(5) + 1;
}

} // namespace

int UPLOOTRATIO(int ch) {
    constexpr int percents[] = {30, 35, 40, 50, 60, 70};
    return isChapter(ch) ? percents[ch - 1] : 10;
}

int RARERATIO(int ch) {
    return isChapter(ch) ? ch : 1;
}

int HPOT(int ch) {
    switch (ch) {
    case 1: return HPOT1;
    case 2: return either(HPOT1, HPOT2);
    case 3: return HPOT2;
    case 4: return either(HPOT2, HPOT3);
    case 5: return HPOT3;
    case 6: return either(HPOT3, HPOT4);
    default: return tINVALID;
    }
}

int MPOT(int ch) {
    constexpr int potions[] = {tINVALID, MPOT1, MPOT1, MPOT2, MPOT2, MPOT3};
    return isChapter(ch) ? potions[ch - 1] : tINVALID;
}

int BOMB(int ch) {
    if (!isChapter(ch))
        return tINVALID;
    if (ch <= 2)
        return BOMB1;
    if (ch <= 4)
        return either(BOMB1, BOMB2);
    // From chapter 5 on: BOMB3 at 10 percent, BOMB2 at 0.9 * 40 = 36, BOMB1 at the remaining 54.
    return DB_Data::roll(10) ? BOMB3 : either(BOMB2, BOMB1, 40);
}

int COMP(int ch) {
    if (!isChapter(ch) || ch == 1)
        return tINVALID;
    return ch <= 3 ? either(COMPONENT1, COMPONENT4) : either(COMPONENT2, COMPONENT5);
}

// Pools all groups of the tier up to the chapter and picks evenly by piece, not by group. Tier 3
// has no piece in chapter 1, 2 in chapter 2 and 8 in chapter 3.
int getRareArmors(int ch, int tier) {
    std::vector<int> pieces;
    for (const ArmorGroup& group : rareArmors)
        if (isChapter(ch) && group.tier == tier && group.chapter <= ch)
            pieces.insert(pieces.end(), group.pieces);
    return pieces.empty() ? tINVALID : Random::pick(pieces);
}

int SPOT(int) {
    return Random::pick({SPOTATK, SPOTMAG, SPOTDEF, SPOTMDEF, SPOTSPD, SPOTEVA, SPOTREGEN});
}

int STATPOT(int) {
    return Random::pick({STATATK, STATMAG, STATHP, STATMP, STATSPD});
}

// The tiers build on each other: tier 3 runs through all the blocks below. A tier outside 1 to 3
// adds nothing.
void getCommonLoot(Game_Enemy& enemy, int ch, int tier, bool mp, bool rem) {
    if (tier < 1 || tier > 3)
        return;
    if (tier == 3) {
        enemy.addLoot(SPOT(), 1, RARERATIO(ch));
        enemy.addLoot(COMP(ch), 1, COMPRATIO);
    }
    if (tier >= 2) {
        enemy.addLoot(getRareArmors(ch, tier), 1, 1);
        if (rem)
            enemy.addLoot(REMEDY, 1, REMEDYRATIO);
        enemy.addLoot(UPGRADE1, 1, UPLOOTRATIO(ch));
        enemy.addLoot(BOMB(ch), 1, 25);
    }
    enemy.addLoot(HPOT(ch), 1, 10);
    if (mp)
        enemy.addLoot(MPOT(ch), 1, 5);
}

void getBossLoot(Game_Enemy& enemy, int ch, int bonus) {
    enemy.addLoot(getRareArmors(ch, 3), 1, 10 + bonus);
    enemy.addLoot(STATPOT(), 1, 5 + bonus);
    enemy.addLoot(SPOT(), 1, 10 + bonus);
    enemy.addLoot(COMP(ch), 1, COMPRATIO + bonus);
    enemy.addLoot(UPGRADE1, handful(), UPLOOTRATIO(ch) + bonus);
    const int bomb = BOMB(ch); // drawn before its count, on every compiler
    enemy.addLoot(bomb, handful(), 25 + bonus);
    enemy.addLoot(MPOT(ch), 1, 10 + bonus);
}

// Uses the tier 3 column of stealOdds: 30 percent carried for ST_ING, 15 for ST_RARE, 5 for
// ST_SRARE. A bonus of 10 makes these 40, 25 and 15, but before chapter 6 it counts as 0.
void getBossSteal(Game_Enemy& enemy, int ch, int bonus) {
    const auto add = [&](int object, StealClass rarity) {
        addRareSteal(enemy, object, 3, rarity, ch >= POST_GAME ? bonus : 0);
    };
    add(COMP(ch), ST_RARE);
    add(HPOT(ch), ST_ING);
    add(MPOT(ch), ST_RARE);
    add(SPOT(), ST_RARE);
    add(STATPOT(), ST_SRARE);
    add(getRareArmors(ch, 3), ST_SRARE);
}

void addRareSteal(Game_Enemy& enemy, int object, int tier, StealClass rarity, int bonus) {
    // The enumerators of StealClass index the rows, so their order must match. Tiers 2 and 3 take
    // columns 1 and 2, anything else column 0.
    const StealOdds odds = stealOdds[rarity][tier == 2 || tier == 3 ? tier - 1 : 0];
    if (DB_Data::roll(odds.carried + bonus))
        enemy.addSteal(object, 1, odds.stolen);
}

} // namespace DB_Enemy_Common
