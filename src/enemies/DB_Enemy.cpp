/*
 * Finds an enemy by id in the table for its hundred, with the arena table taking the ids from 800
 * to 999 and nothing beyond.
 */
#include "enemies/DB_Enemy.h"

#include "enemies/DB_Enemy_Arena.h"
#include "enemies/tables/Enemy_Table.h"

#include <algorithm>
#include <array>

std::optional<Game_Enemy> DB_Enemy::getEnemy(int id) {
    // One table for each hundred ids.
    static constexpr std::array bands = {&DB_Enemy_CH1, &DB_Enemy_CH2, &DB_Enemy_CH3, &DB_Enemy_CH4,
                                         &DB_Enemy_CH5, &DB_Enemy_CH6, &DB_Enemy_CH7, &DB_Enemy_EX};
    constexpr int BEYOND_THE_ARENA = 1000;
    if (id >= BEYOND_THE_ARENA)
        return std::nullopt;
    // 250 gives band 2 and so DB_Enemy_CH3. A negative id goes to the first table, unchanged.
    const std::size_t band = std::max(id, 0) / 100;
    return band < bands.size() ? bands[band]->getEnemy(id) : DB_Enemy_Arena::getEnemy(id);
}
