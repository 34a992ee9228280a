#include "playtest/Seams.h"
#include "playtest/Registry.h"
#include "playtest/TileSetNames.h"
#include "world/DB_Room.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

namespace {

/// `seams [--list] [--tileset N]`: for each tile set, or just the one numbered N, in its rooms of every id and every
/// set of open sides, the faces shown at joints, the straight cuts of natural walls and props, the decorations under
/// walls and the chests that walls cover. With --list, each of them too, as "TILESET EXITS ID WHAT".
const Verb seams("seams [--list] [--tileset N]", [](Rig&, const Arguments& given) {
    Arguments args = given;
    const bool list = std::erase(args, "--list") > 0;
    std::optional<int> only;
    if (const auto flag = std::ranges::find(args, "--tileset"); flag != args.end()) {
        if (flag + 1 == args.end())
            throw PlaytestFailure("--tileset takes the number of a tile set");
        const std::string& number = *(flag + 1);
        int id = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), id);
        if (error != std::errc() || end != number.data() + number.size() ||
            std::ranges::none_of(DB_Room::tileSets(), [id](const Tile_Set& set) { return set.id == id; }))
            throw PlaytestFailure("--tileset: no tile set \"" + number + "\"");
        only = id;
        args.erase(flag, flag + 2);
    }
    if (!args.empty())
        throw PlaytestFailure("unknown: \"" + args.front() + "\"");
    Seams measuring;
    Seams::Count total;
    for (const Tile_Set& set : DB_Room::tileSets()) {
        if (only && set.id != *only)
            continue;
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
