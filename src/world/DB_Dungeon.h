#pragma once

#include "world/Game_Dungeon.h"
#include "world/TileIds.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

/// What makes one dungeon differ from another: its floors and its music. A dungeon goes by its map node.
namespace DB_Dungeon {

/// The design of one floor.
struct FloorRow {
    static constexpr int MAX_CHESTS = 6;

    int dungeon;
    int floor;
    Tile tile;
    int width;
    int height;
    Game_Dungeon::Side start;
    Game_Dungeon::Side end;
    /// The chance in percent that a passage turns.
    int rand;
    int numRoom;
    /// How many rooms hold a group of tier 1, 2, 3 and 4.
    std::array<int, 4> enemies;
    bool boss;
    /// In the order they are placed, and 0 after the last.
    std::array<int, MAX_CHESTS> chests;
    /// The chests lie there only while the party holds this object.
    int chestsNeed = -1;
};

/// Dungeon by dungeon, each from its first floor to its last.
std::span<const FloorRow> floors();
/// A corridor to try things out in, which no node leads to.
const FloorRow& testFloor();

/// Builds a floor from the party's seed; none for a floor that does not exist. With `enData`, it also fills the floor's
/// rooms anew with chests and enemies.
std::optional<Game_Dungeon> generateDungeon(int dungeon, int floor, bool enData);
Game_Dungeon generateFloor(const FloorRow& row, bool enData);

/// Whether enemies may turn up by chance in its empty rooms.
bool checkSpawn(int dungeon);
// The tunes for exploring and for ordinary battles. An empty name is silence.
std::string_view getDungeonMusic(int dungeon);
std::string_view getBattleMusic(int dungeon);

} // namespace DB_Dungeon
