#include "playtest/Footing.h"
#include "playtest/Registry.h"
#include "world/DB_Room.h"

#include <cstdio>

namespace {

/// The tile sets by their ids, as the dungeon table names them.
constexpr std::string_view NAMES[] = {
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

std::string nameOf(int tile) {
    const auto index = static_cast<std::size_t>(tile);
    return index < std::size(NAMES) && !NAMES[index].empty() ? std::string(NAMES[index]) : std::to_string(tile);
}

/// `footing [--places]`: for each tile set, the places where the hero would seem to stand on a wall, of those free of
/// walls. With --places, each such place too, as "TILESET EXITS ID X Y ART".
const Verb footing("footing [--places]", [](Rig&, const Arguments& args) {
    const bool listPlaces = std::ranges::find(args, "--places") != args.end();
    Footing measuring;
    Footing::Count total;
    for (const Tile_Set& set : DB_Room::tileSets()) {
        std::vector<std::string> places;
        const Footing::Count count = measuring.measureTileSet(set.id, listPlaces ? &places : nullptr);
        total += count;
        for (const std::string& place : places)
            std::printf("%s %s\n", nameOf(set.id).c_str(), place.c_str());
        std::printf("%s\t%d\t%d\n", nameOf(set.id).c_str(), count.on, count.free);
        std::fflush(stdout);
    }
    std::printf("total\t%d\t%d\n", total.on, total.free);
});

} // namespace
