#pragma once

#include "enemies/tables/EnemyRow.h"

#include <optional>
#include <span>

/// The enemies of one band of ids, and how strong they are.
struct Enemy_Table {
    std::span<const EnemyRow> rows;
    int chapter = DB_Enemy_Common::POST_GAME;
    /// The first stat-rank key of the chapter. The post-game tables have none: their rows name whole keys.
    int key = 0;
    /// Stands in for `key` in hard mode, which also brings post-game loot.
    std::optional<int> hardKey{};

    /// A bare enemy for an id without a row.
    Game_Enemy getEnemy(int id) const;
};

extern const Enemy_Table DB_Enemy_CH1;
extern const Enemy_Table DB_Enemy_CH2;
extern const Enemy_Table DB_Enemy_CH3;
extern const Enemy_Table DB_Enemy_CH4;
extern const Enemy_Table DB_Enemy_CH5;
/// The post-game, with the kings of hard mode.
extern const Enemy_Table DB_Enemy_CH6;
/// The lair bosses.
extern const Enemy_Table DB_Enemy_CH7;
/// The expansion.
extern const Enemy_Table DB_Enemy_EX;

/// The presets, by DB_Enemy::Family.
extern const std::span<const EnemyRow> DB_Enemy_Families;
