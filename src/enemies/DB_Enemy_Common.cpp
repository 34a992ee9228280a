/*
 * Looks up the fighting values and the pay that belong to a stat key, in a table of key ranges.
 */
#include "enemies/DB_Enemy_Common.h"

namespace DB_Enemy_Common {
namespace {

// Both ends are included, so {64, 65} serves the keys 64 and 65.
struct RankRow {
    int firstKey;
    int lastKey;
    Stat_Rank stats;
};

// The ranges must not overlap, because the first match wins. Keys between them, such as 14 or 52,
// have no rank.
constexpr RankRow ranks[] = {
    {11, 11, {.power = 110, .hp = 30, .speed = 30, .sp = 4, .gold = 15}},
    {12, 12, {.power = 130, .hp = 35, .speed = 35, .sp = 5, .gold = 15}},
    {13, 13, {.power = 180, .hp = 55, .speed = 55, .sp = 8, .gold = 20}},
    {21, 21, {.power = 300, .hp = 85, .speed = 60, .sp = 20, .gold = 30}},
    {22, 22, {.power = 400, .hp = 100, .speed = 80, .sp = 35, .gold = 40}},
    {31, 31, {.power = 500, .hp = 130, .speed = 90, .sp = 80, .gold = 50}},
    {32, 32, {.power = 700, .hp = 140, .speed = 110, .sp = 120, .gold = 50}},
    {41, 41, {.power = 900, .hp = 200, .speed = 190, .sp = 250, .gold = 60}},
    {42, 42, {.power = 1100, .hp = 230, .speed = 220, .sp = 300, .gold = 70}},
    {51, 51, {.power = 1400, .hp = 300, .speed = 260, .sp = 400, .gold = 80}},
    {61, 63, {.power = 2000, .hp = 500, .speed = 400, .sp = 500, .gold = 100}},
    {64, 65, {.power = 3000, .hp = 700, .speed = 600, .sp = 600, .gold = 120}},
    {66, 67, {.power = 4000, .hp = 900, .speed = 800, .sp = 700, .gold = 140}},
    {68, 69, {.power = 5000, .hp = 1100, .speed = 1000, .sp = 800, .gold = 160}},
    {70, 70, {.power = 6000, .hp = 1300, .speed = 1200, .sp = 900, .gold = 180}},
};

} // namespace

// Answers a copy of the row's stats: 65 gives power 3000, while 14 gives nullopt, so a caller has
// to test the answer or let value() throw.
std::optional<Stat_Rank> rank(int key) {
    for (const RankRow& row : ranks)
        if (key >= row.firstKey && key <= row.lastKey)
            return row.stats;
    return std::nullopt;
}

} // namespace DB_Enemy_Common
