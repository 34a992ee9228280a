/*
 * Holds the design of the floors as constant data and hands it out read-only; nothing is built
 * here. generateDungeon searches the table by dungeon and floor, and generateFloor reads size,
 * sides, room count and contents from the row it finds. It also counts the rows of a dungeon to
 * learn which floor is the last, so adding or removing a row changes the length of that dungeon as
 * well. The test floor stands apart from the table, so neither the search nor the count meets it.
 */
#include "world/DB_Dungeon.h"

#include "units/ItemIds.h"
#include "world/MapIds.h"
#include "world/TreasureIds.h"

namespace DB_Dungeon {

namespace {

using enum DB_Map::Id;
using enum DB_Treasure::Id;
using enum Game_Dungeon::Side;
// The flag belongs to a floor, not to a dungeon. In dungeons of several floors it is set on the
// last one: CH1_CAVE1 goes NONE, NONE, BOSS. Nothing checks this, so a floor added at the end
// needs the flag moved to it by hand. The boss is also separate from the groups by tier: the
// second floor of CH5_ABYSS1 lists {0, 0, 0, 0} and still has a boss. A dungeon may have none,
// such as CH3_SWAMP3.
constexpr bool BOSS = true;
// This says that the floor has no boss, not that it is empty. The first floor of CH1_CAVE1 is
// marked NONE and still asks for 3 + 3 + 2 = 8 groups of enemies, besides its two chests. To judge
// whether a row's contents fit, add groups and chests and compare them with its rooms: CH1_PLAINS1
// places 4 + 9 + 3 + 1 = 17 groups and 5 chests, 22 in all, on a floor of 27 rooms. Raising a tier
// or adding a chest uses up that margin.
constexpr bool NONE = false;

// Chests and enemies must fit into the rooms between the start and the end, whatever the seed.
// clang-format off
constexpr FloorRow floorRows[] = {
    // dungeon, floor   tile set         size  start   end    turns rooms  by tier    boss  chests
    {CH1_FOREST1,     1, TILE_NOOB,       3, 3, NORTH,  SOUTH,  75, 6,  {2, 0, 0, 0}, BOSS, {TR_FOREST1_1}},
    {CH1_FOREST2,     1, TILE_FOREST,     5, 3, EAST,   WEST,   75, 13, {2, 2, 2, 0}, BOSS, {TR_RAILROAD_1, TR_RAILROAD_2, TR_RAILROAD_3}},
    {CH1_BEACH1,      1, TILE_BEACH,      4, 6, SOUTH,  NORTH,  75, 16, {2, 5, 2, 0}, BOSS, {TR_ORCISLE_1, TR_ORCISLE_2, TR_ORCISLE_3}},
    {CH1_CAVE1,       1, TILE_CAVE,       4, 4, EAST,   WEST,   75, 12, {3, 3, 2, 0}, NONE, {TR_EVILCAVE_1, TR_EVILCAVE_2}},
    {CH1_CAVE1,       2, TILE_CAVE,       1, 3, SOUTH,  NORTH,  75, 2,  {0, 0, 0, 0}, NONE, {TR_EVILCAVE_3}},
    {CH1_CAVE1,       3, TILE_CAVE,       4, 4, EAST,   WEST,   75, 10, {1, 2, 2, 0}, BOSS, {TR_EVILCAVE_4, TR_EVILCAVE_5}},
    {CH1_RIVER1,      1, TILE_RIVER,      5, 4, EAST,   WEST,   75, 14, {2, 3, 1, 0}, BOSS, {TR_RIVER_1, TR_RIVER_2, TR_RIVER_3}},
    {CH1_RUINS1,      1, TILE_RUINS,      4, 4, MIDDLE, RANDOM, 75, 10, {1, 3, 3, 0}, NONE, {TR_RUINS_1, TR_RUINS_2}},
    {CH1_RUINS1,      2, TILE_RUINS,      3, 3, MIDDLE, RANDOM, 75, 7,  {0, 2, 1, 0}, BOSS, {TR_RUINS_3}},
    {CH1_BRIDGE1,     1, TILE_BRIDGE,     7, 1, EAST,   WEST,   50, 6,  {0, 2, 1, 0}, BOSS, {}},
    {CH1_PLAINS1,     1, TILE_PLAINS,     7, 5, WEST,   EAST,   75, 27, {4, 9, 3, 1}, BOSS, {TR_PLAINS_1, TR_PLAINS_2, TR_PLAINS_3, TR_PLAINS_4, TR_PLAINS_5}},
    {CH1_TOWER1,      1, TILE_FORT,       2, 2, TOWER,  TOWER,  25, 4,  {0, 1, 1, 0}, NONE, {}},
    {CH1_TOWER1,      2, TILE_FORT,       2, 2, TOWER,  TOWER,  25, 4,  {0, 1, 1, 0}, NONE, {TR_TOWER1_1}},
    {CH1_TOWER1,      3, TILE_FORT,       2, 2, TOWER,  TOWER,  25, 4,  {0, 0, 1, 1}, NONE, {TR_TOWER1_2}},
    {CH1_TOWER1,      4, TILE_FORT,       2, 2, TOWER,  TOWER,  25, 4,  {0, 0, 1, 0}, BOSS, {}},
    {CH2_VALLEY1,     1, TILE_SDESERT,    4, 7, NORTH,  SOUTH,  75, 15, {3, 4, 1, 0}, BOSS, {TR_VALLEY_1, TR_VALLEY_2, TR_VALLEY_3, TR_VALLEY_4, TR_VALLEY_5}},
    {CH2_MINE1,       1, TILE_MINE,       5, 4, EAST,   WEST,   75, 10, {2, 4, 1, 0}, NONE, {TR_MINE_2, TR_MINE_3}},
    {CH2_MINE1,       2, TILE_MINE,       5, 4, MIDDLE, RANDOM, 75, 10, {1, 4, 2, 0}, NONE, {TR_MINE_4, TR_MINE_5}},
    {CH2_MINE1,       3, TILE_MINE,       4, 4, MIDDLE, RANDOM, 75, 6,  {0, 2, 1, 0}, BOSS, {TR_MINE_1}},
    {CH2_DESERT1,     1, TILE_DESERT,     6, 7, NORTH,  SOUTH,  75, 25, {1, 8, 4, 1}, BOSS, {TR_DESERT_1, TR_DESERT_2, TR_DESERT_3, TR_DESERT_4, TR_DESERT_5, TR_DESERT_6}},
    {CH2_TOMB1,       1, TILE_TOMB,       4, 4, MIDDLE, RANDOM, 75, 7,  {1, 2, 1, 0}, NONE, {TR_TOMB1_2, TR_CARD_MALLOC}},
    {CH2_TOMB1,       2, TILE_TOMB,       4, 4, MIDDLE, RANDOM, 75, 7,  {0, 2, 1, 0}, NONE, {TR_TOMB1_3, TR_TOMB1_5}},
    {CH2_TOMB1,       3, TILE_TOMB,       4, 4, MIDDLE, RANDOM, 75, 7,  {0, 2, 1, 0}, NONE, {TR_TOMB1_4}},
    {CH2_TOMB1,       4, TILE_TOMB,       4, 4, MIDDLE, RANDOM, 75, 6,  {0, 1, 1, 0}, BOSS, {TR_TOMB1_1}},
    {CH2_TOMB2,       1, TILE_TOMB,       4, 4, MIDDLE, RANDOM, 75, 6,  {1, 2, 1, 0}, NONE, {TR_TOMB2_1}},
    {CH2_TOMB2,       2, TILE_TOMB,       4, 4, MIDDLE, RANDOM, 75, 6,  {0, 2, 1, 0}, NONE, {TR_TOMB2_2, TR_TOMB2_3}},
    {CH2_TOMB2,       3, TILE_TOMB,       4, 4, MIDDLE, RANDOM, 75, 6,  {0, 2, 2, 0}, BOSS, {TR_TOMB2_4}},
    {CH2_CAVE1,       1, TILE_CAVE,       4, 3, EAST,   WEST,   75, 10, {1, 4, 3, 0}, NONE, {TR_CAVE1_1, TR_CAVE1_2}},
    {CH2_CAVE1,       2, TILE_CAVE,       3, 3, MIDDLE, RANDOM, 75, 10, {0, 4, 2, 0}, BOSS, {TR_CAVE1_3}},
    {CH2_TUNNEL1,     1, TILE_TUNNEL,     8, 2, WEST,   EAST,   50, 10, {1, 2, 1, 0}, BOSS, {TR_TUNNEL1_1, TR_TUNNEL1_2, TR_TUNNEL1_3}},
    {CH3_FORT1,       1, TILE_FOREST,     3, 1, WEST,   EAST,   25, 2,  {0, 0, 0, 0}, BOSS, {TR_G_2}, DB_Items::SP_G1},
    {CH3_CAVE1,       1, TILE_CAVE,       3, 6, NORTH,  SOUTH,  75, 11, {1, 3, 1, 0}, BOSS, {TR_CH3_CAVE1_1, TR_CH3_CAVE1_2, TR_CH3_CAVE1_3}},
    {CH3_BARRENS1,    1, TILE_BARRENS,    4, 6, NORTH,  SOUTH,  75, 21, {0, 4, 5, 2}, BOSS, {TR_CH3_BARRENS1_1, TR_CH3_BARRENS1_2, TR_CH3_BARRENS1_3, TR_CH3_BARRENS1_4, TR_CH3_BARRENS1_5, TR_CH3_BARRENS1_6}},
    {CH3_SWAMP1,      1, TILE_SWAMP,      5, 3, WEST,   EAST,   75, 13, {0, 3, 3, 1}, BOSS, {TR_CH3_SWAMP1_1, TR_CH3_SWAMP1_2, TR_CH3_SWAMP1_3, TR_CH3_SWAMP1_4}},
    {CH3_DEADFOREST1, 1, TILE_DEADFOREST, 5, 4, WEST,   EAST,   75, 16, {0, 3, 3, 2}, BOSS, {TR_CH3_DEADFOREST1_1, TR_CH3_DEADFOREST1_2, TR_CH3_DEADFOREST1_3, TR_CH3_DEADFOREST1_4, TR_CH3_DEADFOREST1_5}},
    {CH3_SWAMP2,      1, TILE_SWAMP,      4, 4, SOUTH,  NORTH,  75, 12, {0, 3, 3, 1}, BOSS, {TR_CH3_SWAMP2_1, TR_CH3_SWAMP2_2, TR_CH3_SWAMP2_3}},
    {CH3_NECRO1,      1, TILE_NECRO,      4, 4, MIDDLE, RANDOM, 75, 8,  {0, 2, 3, 0}, NONE, {TR_CH3_NECRO1_1, TR_CH3_NECRO1_6}},
    {CH3_NECRO1,      2, TILE_NECRO,      5, 5, MIDDLE, RANDOM, 75, 10, {0, 2, 4, 1}, NONE, {TR_CH3_NECRO1_2, TR_CH3_NECRO1_5}},
    {CH3_NECRO1,      3, TILE_NECRO,      6, 6, MIDDLE, RANDOM, 75, 13, {0, 3, 5, 2}, BOSS, {TR_CH3_NECRO1_3, TR_CH3_NECRO1_4}},
    {CH3_SWAMP3,      1, TILE_SWAMP,      1, 3, SOUTH,  NORTH,  75, 2,  {0, 0, 0, 0}, NONE, {TR_CARD_ORRORA}},
    {CH3_SEWER1,      1, TILE_SEWER,      5, 4, MIDDLE, RANDOM, 25, 14, {0, 3, 3, 1}, BOSS, {TR_CH3_SEWER1_1, TR_CH3_SEWER1_4, TR_CH3_SEWER1_2, TR_CH3_SEWER1_3}},
    {CH3_RIVER1,      1, TILE_RUINS,      4, 4, WEST,   EAST,   50, 14, {0, 2, 3, 2}, BOSS, {TR_CH3_RIVER1_1, TR_CH3_RIVER1_2, TR_CH3_RIVER1_3}},
    {CH3_BRIDGE1,     1, TILE_BRIDGE,     9, 1, WEST,   EAST,   50, 8,  {0, 3, 3, 0}, BOSS, {}},
    {CH4_TOWER1,      1, TILE_FORT,       2, 2, TOWER,  TOWER,  25, 4,  {0, 2, 0, 0}, NONE, {TR_CARD_ROCK}},
    {CH4_TOWER1,      2, TILE_FORT,       2, 2, TOWER,  TOWER,  25, 4,  {0, 2, 0, 0}, NONE, {TR_CH4_TOWER1_2}},
    {CH4_TOWER1,      3, TILE_FORT,       2, 2, TOWER,  TOWER,  25, 4,  {0, 1, 0, 0}, BOSS, {TR_CH4_TOWER1_1}},
    {CH4_FOREST1,     1, TILE_RIVER,      3, 3, WEST,   EAST,   75, 6,  {3, 0, 0, 0}, BOSS, {TR_CH4_FOREST1_1, TR_CH4_FOREST1_2, TR_CARD_BOP}},
    {CH4_VALLEY1,     1, TILE_VALLEY,     5, 4, WEST,   EAST,   75, 15, {0, 4, 4, 0}, BOSS, {TR_CH4_VALLEY1_1, TR_CH4_VALLEY1_2, TR_CH4_VALLEY1_3, TR_CH4_VALLEY1_4}},
    {CH4_MOUNTAIN1,   1, TILE_MINE,       4, 5, SOUTH,  NORTH,  50, 14, {0, 2, 3, 2}, BOSS, {TR_CH4_MOUNTAIN1_1, TR_CH4_MOUNTAIN1_2, TR_CH4_MOUNTAIN1_3, TR_CH4_MOUNTAIN1_4}},
    {CH4_RIVER1,      1, TILE_BEACH,      3, 4, WEST,   EAST,   75, 10, {0, 2, 2, 1}, BOSS, {TR_CH4_RIVER1_1, TR_CH4_RIVER1_2}},
    {CH4_CLIFF1,      1, TILE_CLIFF,      4, 7, SOUTH,  NORTH,  25, 18, {1, 4, 4, 2}, BOSS, {TR_CH4_CLIFF1_1, TR_CH4_CLIFF1_2, TR_CH4_CLIFF1_3, TR_CH4_CLIFF1_4}},
    {CH4_FOREST2,     1, TILE_HIGHFOREST, 4, 5, SOUTH,  NORTH,  25, 15, {0, 4, 4, 1}, BOSS, {TR_CH4_FOREST2_1, TR_CH4_FOREST2_2, TR_CH4_FOREST2_3}},
    {CH4_TOWER2,      1, TILE_TOWER,      2, 2, TOWER,  TOWER,  25, 4,  {0, 1, 1, 0}, NONE, {TR_CARD_LIRRA}},
    {CH4_TOWER2,      2, TILE_TOWER,      2, 2, TOWER,  TOWER,  25, 4,  {0, 1, 1, 0}, NONE, {TR_CH4_TOWER2_1}},
    {CH4_TOWER2,      3, TILE_TOWER,      2, 2, TOWER,  TOWER,  25, 4,  {0, 1, 1, 0}, NONE, {TR_CH4_TOWER2_5}},
    {CH4_TOWER2,      4, TILE_TOWER,      2, 2, TOWER,  TOWER,  25, 4,  {0, 0, 2, 0}, NONE, {TR_CH4_TOWER2_2}},
    {CH4_TOWER2,      5, TILE_TOWER,      2, 2, TOWER,  TOWER,  25, 4,  {0, 0, 2, 0}, NONE, {TR_CH4_TOWER2_3}},
    {CH4_TOWER2,      6, TILE_TOWER,      2, 2, TOWER,  TOWER,  25, 4,  {0, 0, 1, 1}, NONE, {TR_CH4_TOWER2_4}},
    {CH4_TOWER2,      7, TILE_TOWER,      2, 2, TOWER,  TOWER,  25, 4,  {0, 0, 1, 1}, BOSS, {}},
    {CH4_LAVA1,       1, TILE_LAVA,       4, 4, WEST,   EAST,   75, 8,  {0, 2, 2, 0}, NONE, {TR_CH4_LAVA1_3, TR_CH4_LAVA1_4}},
    {CH4_LAVA1,       2, TILE_LAVA,       4, 4, MIDDLE, RANDOM, 75, 8,  {0, 1, 2, 1}, NONE, {TR_CH4_LAVA1_1, TR_CH4_LAVA1_2}},
    {CH4_LAVA1,       3, TILE_LAVA,       4, 4, MIDDLE, RANDOM, 75, 4,  {0, 0, 2, 0}, BOSS, {}},
    {CH5_ICECAVE1,    1, TILE_ICECAVE,    4, 4, SOUTH,  NORTH,  75, 10, {0, 2, 2, 1}, NONE, {TR_CH5_ICECAVE1_1, TR_CH5_ICECAVE1_2, TR_CH5_ICECAVE1_3}},
    {CH5_SNOW1,       1, TILE_SNOW,       7, 4, WEST,   EAST,   75, 19, {0, 5, 6, 2}, BOSS, {TR_CH5_SNOW1_1, TR_CH5_SNOW1_2, TR_CH5_SNOW1_3, TR_CH5_SNOW1_4}},
    {CH5_ICECAVE2,    1, TILE_ICECAVE,    4, 4, NORTH,  SOUTH,  75, 12, {0, 3, 3, 2}, BOSS, {TR_CH5_ICECAVE2_1, TR_CH5_ICECAVE2_2, TR_CH5_ICECAVE2_3}},
    {CH5_ICEFOREST1,  1, TILE_SNOWFOREST, 6, 4, WEST,   EAST,   75, 15, {0, 4, 4, 1}, NONE, {TR_CH5_ICEFOREST1_1, TR_CH5_ICEFOREST1_2, TR_CH5_ICEFOREST1_3, TR_CH5_ICEFOREST1_4}},
    {CH5_ICEFORT1,    1, TILE_ICEFORT,    5, 3, WEST,   EAST,   25, 10, {0, 3, 3, 0}, NONE, {TR_CH5_ICEFORT1_1, TR_CARD_KORAS}},
    {CH5_ICEFORT1,    2, TILE_ICEFORT,    4, 4, MIDDLE, RANDOM, 25, 10, {0, 2, 3, 1}, NONE, {TR_CH5_ICEFORT1_2, TR_CH5_ICEFORT1_5}},
    {CH5_ICEFORT1,    3, TILE_ICEFORT,    2, 5, SOUTH,  NORTH,  25, 8,  {0, 0, 2, 2}, BOSS, {TR_CH5_ICEFORT1_3, TR_CH5_ICEFORT1_4}},
    {CH5_ICEFOREST2,  1, TILE_SNOWFOREST, 5, 4, WEST,   EAST,   75, 13, {0, 3, 4, 1}, BOSS, {TR_CH5_ICEFOREST2_1, TR_CH5_ICEFOREST2_2, TR_CH5_ICEFOREST2_3}},
    {CH5_SNOW2,       1, TILE_SNOW,       3, 1, EAST,   WEST,   75, 3,  {0, 0, 0, 0}, NONE, {TR_G_3}, DB_Items::SP_G2},
    {CH5_FLYING1,     1, TILE_SKY,        5, 4, EAST,   WEST,   75, 15, {0, 2, 3, 2}, BOSS, {TR_CH5_FLYING1_1, TR_CH5_FLYING1_2, TR_CH5_FLYING1_3}},
    {CH4_PLAINS1,     1, TILE_PLAINS,     6, 6, SOUTH,  NORTH,  75, 25, {0, 7, 6, 3}, BOSS, {TR_CH4_PLAINS1_1, TR_CH4_PLAINS1_2, TR_CH4_PLAINS1_3, TR_CH4_PLAINS1_4, TR_CH4_PLAINS1_5, TR_CH4_PLAINS1_6}},
    {CH5_ABYSS1,      1, TILE_ABYSS,      5, 4, EAST,   WEST,   75, 15, {0, 2, 2, 2}, NONE, {TR_CH5_ABYSS_1, TR_CH5_ABYSS_2, TR_SKELETONKEY}},
    {CH5_ABYSS1,      2, TILE_ABYSS,      1, 4, SOUTH,  NORTH,  75, 3,  {0, 0, 0, 0}, BOSS, {}},
    {OP1,             1, TILE_BEACH,      5, 5, WEST,   EAST,   75, 12, {0, 2, 3, 2}, NONE, {TR_OP_1, TR_G_1}},
    {OP1,             2, TILE_RUINS,      4, 4, MIDDLE, RANDOM, 75, 12, {0, 2, 2, 2}, BOSS, {TR_OP_2, TR_OP_3, TR_CARD_FURY}},
    {OP2,             1, TILE_TUNNEL,     3, 6, NORTH,  SOUTH,  75, 10, {0, 2, 3, 2}, NONE, {TR_OP_4, TR_OP_5}},
    {OP2,             2, TILE_SEWER,      4, 5, MIDDLE, RANDOM, 75, 10, {0, 2, 2, 2}, BOSS, {TR_OP_6, TR_CARD_BUNCH}},
    {OP3,             1, TILE_PLAINS,     4, 4, SOUTH,  NORTH,  75, 10, {0, 2, 2, 2}, NONE, {TR_OP_7, TR_OP_8}},
    {OP3,             2, TILE_VALLEY,     4, 3, WEST,   EAST,   75, 10, {0, 1, 2, 2}, BOSS, {TR_OP_9, TR_CARD_BAHUMOT}},
    {OP4,             1, TILE_LAVA,       4, 4, SOUTH,  NORTH,  75, 14, {0, 3, 3, 2}, NONE, {TR_OP_10, TR_OP_11}},
    {OP4,             2, TILE_NECRO,      4, 4, MIDDLE, RANDOM, 75, 9,  {0, 1, 2, 2}, NONE, {TR_OP_12, TR_CARD_KOOHII}},
    {OP4,             3, TILE_ABYSS,      1, 4, SOUTH,  NORTH,  75, 3,  {0, 0, 0, 0}, BOSS, {}},
    {SECRET1,         1, TILE_RIVER,      3, 1, EAST,   WEST,   75, 3,  {0, 0, 0, 0}, BOSS, {}},
    {ARIEA,           1, TILE_SKY,        4, 4, EAST,   WEST,   75, 9,  {0, 1, 1, 2}, BOSS, {TR_CH7_9, TR_CH7_10, TR_CARD_SERAPH}},
    {DARKWOOD,        1, TILE_HIGHFOREST, 4, 4, WEST,   EAST,   25, 9,  {0, 1, 1, 2}, BOSS, {TR_CH7_5, TR_CH7_6, TR_CARD_CHIMERAGOD}},
    {LOSTTOMB,        1, TILE_SDESERT,    4, 4, NORTH,  SOUTH,  75, 9,  {0, 1, 1, 2}, BOSS, {TR_CH7_1, TR_CH7_2, TR_CARD_CALLOC}},
    {ANCIENTTUNNEL,   1, TILE_TUNNEL,     6, 2, EAST,   WEST,   50, 9,  {0, 1, 1, 2}, BOSS, {TR_CH7_3, TR_CH7_4, TR_CARD_MECHASLIME}},
    {FLAKE,           1, TILE_SNOW,       4, 4, NORTH,  SOUTH,  75, 12, {0, 1, 2, 2}, BOSS, {TR_CH7_7, TR_CH7_8, TR_CARD_MARINKING}},
    {ARENA,           1, TILE_FORT,       1, 2, SOUTH,  NORTH,  75, 1,  {0, 0, 0, 0}, BOSS, {}},
    {EX_1,            1, TILE_RIVER,      5, 5, WEST,   EAST,   75, 12, {0, 3, 3, 0}, NONE, {TR_EX_1, TR_EX_2, TR_EX_EX_1, TR_CORRUPTCARD}},
    {EX_1,            2, TILE_BEACH,      4, 7, SOUTH,  NORTH,  75, 18, {0, 3, 3, 2}, BOSS, {TR_EX_3, TR_EX_4, TR_EX_EX_2, TR_CARD_DARGONKING}},
    {EX_2,            1, TILE_TOWER,      2, 2, TOWER,  TOWER,  25, 4,  {0, 1, 1, 0}, NONE, {TR_EX_EX_3}},
    {EX_2,            2, TILE_TOWER,      2, 2, TOWER,  TOWER,  25, 4,  {0, 1, 1, 0}, NONE, {TR_EX_5}},
    {EX_2,            3, TILE_TOWER,      2, 2, TOWER,  TOWER,  25, 4,  {0, 0, 2, 0}, NONE, {TR_EX_EX_4}},
    {EX_2,            4, TILE_TOWER,      2, 2, TOWER,  TOWER,  25, 4,  {0, 0, 2, 0}, NONE, {TR_EX_6}},
    {EX_2,            5, TILE_TOWER,      2, 2, TOWER,  TOWER,  25, 4,  {0, 0, 1, 1}, NONE, {TR_EX_EX_5}},
    {EX_2,            6, TILE_TOWER,      2, 2, TOWER,  TOWER,  25, 4,  {0, 0, 1, 1}, NONE, {TR_EX_7}},
    {EX_2,            7, TILE_TOWER,      2, 2, TOWER,  TOWER,  25, 4,  {0, 0, 0, 2}, BOSS, {}},
    {EX_3,            1, TILE_BARRENS,    4, 4, NORTH,  SOUTH,  75, 12, {0, 3, 2, 2}, NONE, {TR_EX_8, TR_EX_9, TR_EX_EX_6}},
    {EX_3,            2, TILE_HIGHFOREST, 4, 4, WEST,   EAST,   75, 12, {0, 2, 2, 2}, BOSS, {TR_EX_10, TR_EX_11, TR_EX_EX_7}},
    {EX_4,            1, TILE_NECRO,      4, 4, MIDDLE, RANDOM, 75, 9,  {0, 2, 2, 2}, NONE, {TR_EX_12, TR_EX_13, TR_EX_EX_8}},
    {EX_4,            2, TILE_NECRO,      4, 4, MIDDLE, RANDOM, 75, 12, {0, 1, 2, 2}, BOSS, {TR_EX_14, TR_EX_EX_9, TR_EX_EX_10, TR_CARD_RITA}},
    {EX_5,            1, TILE_ABYSS,      1, 3, SOUTH,  NORTH,  75, 2,  {0, 0, 0, 0}, BOSS, {TR_CARD_Z}},
    {KOOHII1,         1, TILE_VALLEY,     3, 3, SOUTH,  NORTH,  75, 7,  {0, 0, 0, 0}, BOSS, {TR_KOO_1, TR_KOO_2, TR_KOO_3}},
    {KOOHII2,         1, TILE_MINE,       3, 3, EAST,   WEST,   75, 7,  {0, 0, 0, 0}, BOSS, {TR_KOO_4, TR_KOO_5, TR_KOO_6}},
    {KOOHII3,         1, TILE_FOREST,     3, 3, WEST,   EAST,   75, 7,  {0, 0, 0, 0}, BOSS, {TR_KOO_7, TR_KOO_8, TR_KOO_9}},
    {KOOHII4,         1, TILE_BEACH,      3, 3, EAST,   WEST,   75, 7,  {0, 0, 0, 0}, BOSS, {TR_KOO_10, TR_KOO_11, TR_KOO_12}},
};
// clang-format on

constexpr FloorRow testRow = {DB_Map::NO_NODE, 1,    TILE_CAVE,     1, 3, SOUTH, NORTH, 75, 2,
                              {2, 0, 0, 0},    BOSS, {TR_FOREST1_1}};

} // namespace

// The view points into a constant that lives as long as the program, so callers may keep it and
// need not copy the rows. They rely on a dungeon's floors being numbered from 1 without gaps or
// repeats. CH2_TOMB1 has four rows, numbered 1 to 4, so its count of 4 is also its last floor.
// Were floor 3 removed without renumbering, the search for it would fail in the middle of the
// dungeon. Were a floor listed twice, the second row would never be found but would still lengthen
// the count.
std::span<const FloorRow> floors() {
    // The span takes its length from the array, so a new row needs no number changed elsewhere.
    // Rows are filled by position, and the compiler does not notice two swapped integers. Width
    // stands before height: CH1_BRIDGE1 is 7 by 1 and runs from east to west, while the second
    // floor of CH1_CAVE1 is 1 by 3 and runs from south to north. Chests left out become 0, which
    // ends the list, and a seventh is rejected by the compiler. A row that stops after its chests
    // keeps the default need of -1, so they lie there unconditionally.
    return floorRows;
}

// Pass this row straight to generateFloor, since generateDungeon looks in floors() and cannot find
// it. The reference stays valid for the whole run. As the row goes by NO_NODE, which no table
// lists, the other lookups answer with their defaults: both kinds of music are silent, and
// checkSpawn allows chance enemies. With no rows to count, its last floor is its own number, 1.
const FloorRow& testFloor() {
    // A strip one room wide and three high, entered from the south and left at the north, with two
    // groups of tier 1, a boss and one chest. It thus exercises groups, a boss and a chest
    // together in the smallest space. The treasure is the one that CH1_FOREST1 uses, so a change
    // to TR_FOREST1_1 shows in both places. No needed object is given, so the chest does not
    // depend on what the party holds.
    return testRow;
}

} // namespace DB_Dungeon
