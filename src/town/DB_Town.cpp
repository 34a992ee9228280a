/*
 * Finds a town's look and sound in a constant table, and makes up a row for other nodes.
 */
#include "town/DB_Town.h"

#include "core/Id_List.h"
#include "world/MapIds.h"

namespace {

using enum DB_Map::Id;

// clang-format off
constexpr Game_Town towns[] = {
    {.id = SMALLTOWN, .title = "Small Town", .picture = "sprSmallTown", .tavernTitle = "Mercenary Inc", .tavernPicture = "sprMerc"},
    {.id = DESERTTOWN, .title = "Dustop", .picture = "sprDustop", .tavernPicture = "tavern-desert"},
    {.id = PORTTOWN, .title = "Port Breeze", .picture = "sprPortTown", .tavernPicture = "tavern-port"},
    {.id = CASTLE, .title = "Vitrenne", .picture = "sprVitrenne", .music = "musCastle", .tavernTitle = "Castle", .tavernPicture = "sprCastle", .tavernMusic = ""},
    {.id = SNOWTOWN, .title = "Warm Yeti", .picture = "sprSnowTown", .tavernPicture = "tavern-fireside"},
};
// clang-format on

} // namespace

Game_Town DB_Town::getTown(int node) {
    const Game_Town* town = findRow(towns, node);
    // The made-up row keeps the caller's node as its id and borrows title and picture from the
    // first row, so SMALLTOWN has to stay on top. Its tavern fields take the struct defaults:
    // "Tavern", not "Mercenary Inc".
    return town ? *town : Game_Town{.id = node, .title = towns[0].title, .picture = towns[0].picture};
}
