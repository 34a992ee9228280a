#pragma once

/// The looks that a dungeon floor can have. The chests' places depend on the numbers.
namespace DB_Dungeon {

enum Tile : int {
    TILE_NOOB = 0,
    TILE_CAVE = 1,
    TILE_FOREST = 2,
    TILE_PLAINS = 3,
    TILE_BEACH = 4,
    TILE_SWAMP = 5,
    TILE_BRIDGE = 6,
    TILE_FORT = 7,
    TILE_RUINS = 8,
    TILE_RIVER = 9,
    TILE_SDESERT = 10,
    TILE_DESERT = 11,
    TILE_BARRENS = 12,
    TILE_DEADFOREST = 13,
    TILE_HIGHFOREST = 14,
    TILE_SNOW = 15,
    TILE_SNOWFOREST = 16,
    TILE_TOMB = 17,
    TILE_TOWER = 19,
    TILE_ICEFORT = 20,
    TILE_MINE = 21,
    TILE_CLIFF = 22,
    TILE_SKY = 23,
    TILE_TUNNEL = 24,
    TILE_SEWER = 25,
    TILE_LAVA = 26,
    TILE_NECRO = 27,
    TILE_ICECAVE = 28,
    TILE_ABYSS = 29,
    TILE_VALLEY = 30,
};

} // namespace DB_Dungeon
