#pragma once

#include "enemies/DB_Enemy_Common.h"
#include "units/Game_Enemy.h"

#include <initializer_list>
#include <optional>
#include <string_view>

/// One enemy of a table, or what the enemies of one family have in common. An enemy's own rates and attack replace
/// its family's; its moves, loot and steals come on top.
struct EnemyRow {
    /// A fixed object or percentage, or one that the chapter decides, such as HPOT or RARERATIO.
    class ByChapter {
    public:
        constexpr ByChapter(int value) : myValue(value) {}
        constexpr ByChapter(int (*pick)(int ch)) : myPick(pick) {}

        int in(int ch) const { return myPick ? myPick(ch) : myValue; }

    private:
        int myValue = 0;
        int (*myPick)(int ch) = nullptr;
    };

    /// What Game_Enemy::setEnStats makes of a stat rank.
    struct Stats {
        double hp, attackDivisor, magicDivisor, speed, sp = 0, gold = 0;
    };
    struct Rate {
        int of, percent;
    };
    struct Move {
        int spell, weight, firstRest = 0, rest = 0;
    };
    struct CommonLoot {
        int tier = 0;
        bool mp = true;
        bool remedy = true;
    };
    struct Spoil {
        ByChapter object, percent;
        int count = 1;
    };
    struct RareSteal {
        ByChapter object;
        int tier;
        DB_Enemy_Common::StealClass rarity;
    };
    /// Of the boss presets.
    struct Bonus {
        int percent = 0;
    };

    int id;
    std::string_view name{};
    std::string_view clip{};
    int kind = Game_Enemy::NORMAL;
    std::optional<int> family{};
    /// Added to the table's key to find the stat rank.
    int key = 0;
    std::optional<Stats> stats{};
    std::initializer_list<Rate> elements{};
    /// How often setBossResist is applied, before `resists`.
    int bossResists = 0;
    std::initializer_list<Rate> resists{};
    /// Statuses held for good.
    std::initializer_list<int> holds{};
    std::optional<int> attack{};
    std::initializer_list<Move> moves{};
    int next = -1;
    /// The hero id whose voice it speaks with.
    int voice = -1;
    /// Where the loot is not of the table's chapter.
    std::optional<int> lootChapter{};
    CommonLoot commonLoot{};
    std::initializer_list<Spoil> loot{};
    std::optional<Bonus> bossLoot{};
    std::optional<int> card{};
    std::initializer_list<Spoil> steals{};
    std::initializer_list<RareSteal> rareSteals{};
    std::optional<Bonus> bossSteal{};
};
