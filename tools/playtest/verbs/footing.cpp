#include "playtest/Footing.h"
#include "core/Game_System.h"
#include "playtest/Registry.h"
#include "playtest/TileSetNames.h"
#include "world/DB_Room.h"

#include <cstdio>

namespace {

/// `footing [--places] [--box N]`: for each tile set, the places where a unit of an N-pixel square box (the hero's 32
/// unless given) would seem to stand on a wall, of those free of walls. With --places, each such place too, as
/// "TILESET EXITS ID X Y ART".
const Verb footing("footing [--places] [--box N]", [](Rig&, const Arguments& given) {
    Arguments args = given;
    const double wanted = Arguments{args.takeOption("box", std::to_string(Footing::HERO_BOX))}.real(0);
    const auto box = static_cast<int>(wanted);
    if (box != wanted || box < 1 || box > Game_System::ROOM_PIXEL_HEIGHT)
        throw PlaytestFailure("--box takes a whole number of pixels from 1 to " +
                              std::to_string(Game_System::ROOM_PIXEL_HEIGHT));
    const bool listPlaces = std::erase(args, "--places") > 0;
    if (!args.empty())
        throw PlaytestFailure("unknown: \"" + args.front() + "\"");
    Footing measuring;
    Footing::Count total;
    for (const Tile_Set& set : DB_Room::tileSets()) {
        std::vector<std::string> places;
        const Footing::Count count = measuring.measureTileSet(set.id, listPlaces ? &places : nullptr, box);
        total += count;
        for (const std::string& place : places)
            std::printf("%s %s\n", tileSetName(set.id).c_str(), place.c_str());
        std::printf("%s\t%d\t%d\n", tileSetName(set.id).c_str(), count.on, count.free);
        std::fflush(stdout);
    }
    std::printf("total\t%d\t%d\n", total.on, total.free);
});

} // namespace
