/*
 * Names a tile set for people to read by using its number as the position in a fixed list, so the
 * order of the rows is what ties name to number.
 */
#pragma once

#include <iterator>
#include <string>
#include <string_view>

/// A tile set by its name in the dungeon table, or by its number where it has none.
inline std::string tileSetName(int tile) {
    constexpr std::string_view names[] = {
        "TILE_NOOB",
        "TILE_CAVE",
        "TILE_FOREST",
        "TILE_PLAINS",
        "TILE_BEACH",
        "TILE_SWAMP",
        "TILE_BRIDGE",
        "TILE_FORT",
        "TILE_RUINS",
        "TILE_RIVER",
        "TILE_SDESERT",
        "TILE_DESERT",
        "TILE_BARRENS",
        "TILE_DEADFOREST",
        "TILE_HIGHFOREST",
        "TILE_SNOW",
        "TILE_SNOWFOREST",
        "TILE_TOMB",
        "",
        "TILE_TOWER",
        "TILE_ICEFORT",
        "TILE_MINE",
        "TILE_CLIFF",
        "TILE_SKY",
        "TILE_TUNNEL",
        "TILE_SEWER",
        "TILE_LAVA",
        "TILE_NECRO",
        "TILE_ICECAVE",
        "TILE_ABYSS",
        "TILE_VALLEY",
    };
    const auto index = static_cast<std::size_t>(tile);
    // A negative number turns into a huge index and fails the bound, so -1 gives "-1", just as 31,
    // one past the last row, gives "31".
    return index < std::size(names) && !names[index].empty() ? std::string(names[index]) : std::to_string(tile);
}
