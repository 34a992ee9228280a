#include "playtest/Seams.h"
#include "playtest/Registry.h"
#include "playtest/TileSetNames.h"
#include "world/DB_Room.h"

#include <cstdio>

namespace {

/// `seams [--list]`: for each tile set, in its rooms of every id and every set of open sides, the faces shown at
/// joints, the straight cuts of natural walls, the decorations under walls and the chests that walls cover. With
/// --list, each of them too, as "TILESET EXITS ID WHAT".
const Verb seams("seams [--list]", [](Rig&, const Arguments& given) {
    Arguments args = given;
    const bool list = std::erase(args, "--list") > 0;
    if (!args.empty())
        throw PlaytestFailure("unknown: \"" + args.front() + "\"");
    Seams measuring;
    Seams::Count total;
    for (const Tile_Set& set : DB_Room::tileSets()) {
        std::vector<std::string> findings;
        const Seams::Count count = measuring.measureTileSet(set, list ? &findings : nullptr);
        total += count;
        for (const std::string& finding : findings)
            std::printf("%s %s\n", tileSetName(set.id).c_str(), finding.c_str());
        std::printf("%s\t%d\t%d\t%d\t%d\n", tileSetName(set.id).c_str(), count.faces, count.cuts, count.under,
                    count.chests);
        std::fflush(stdout);
    }
    std::printf("total\t%d\t%d\t%d\t%d\n", total.faces, total.cuts, total.under, total.chests);
});

} // namespace
