/*
 * Turns a floor's design into a playable Game_Dungeon and answers what else depends on the
 * dungeon: its music and whether enemies may appear by chance. A request by number is looked up in
 * floors() and passed to generateFloor, which a caller holding a row can also use directly. The
 * layout comes from a seed, while chests and enemies are handed to the party for placing only on
 * request. Music and spawning go by dungeon alone, whatever the floor.
 */
#include "world/DB_Dungeon.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "town/Game_Arena_Event.h"
#include "world/DB_Map.h"

#include <algorithm>

namespace DB_Dungeon {

namespace {

using enum DB_Map::Id;

// Dungeons missing from this list do allow chance enemies, so a new scripted or peaceful one has
// to be entered here. Zero groups in its floor row are not enough: CH3_SWAMP3 has none and still
// spawns.
constexpr int quietDungeons[] = {CH1_FOREST1, CH3_FORT1, CH5_SNOW2, SECRET1};

// One row covers every floor of a dungeon. An empty name is a deliberate silence, as in CH3_FORT1,
// which is quiet to explore but has battle music.
struct MusicRow {
    int id;
    std::string_view exploring;
    std::string_view battle;
};

// clang-format off
constexpr MusicRow music[] = {
    {CH1_FOREST1,     "musDunForest",  "musBattleNormal"},
    {CH1_FOREST2,     "musDunForest",  "musBattleNormal"},
    {CH1_BEACH1,      "musDunForest",  "musBattleNormal"},
    {CH1_CAVE1,       "musDunMine",    "musBattleNormal"},
    {CH1_RIVER1,      "musDunForest",  "musBattleNormal"},
    {CH1_RUINS1,      "musDunRuins",   "musBattleNormal"},
    {CH1_BRIDGE1,     "musDunForest",  "musBattleNormal"},
    {CH1_PLAINS1,     "musDunForest",  "musBattleNormal"},
    {CH1_TOWER1,      "musDunSewer",   "musBattleNormal"},
    {CH2_VALLEY1,     "musDunDesert",  "musBattleDesert"},
    {CH2_MINE1,       "musDunMine",    "musBattleDesert"},
    {CH2_DESERT1,     "musDunDesert",  "musBattleDesert"},
    {CH2_TOMB1,       "musDunLava",    "musBattleDesert"},
    {CH2_TOMB2,       "musDunLava",    "musBattleDesert"},
    {CH2_CAVE1,       "musDunMine",    "musBattleDesert"},
    {CH2_TUNNEL1,     "musDunSewer",   "musBattleDesert"},
    {CH3_FORT1,       "",              "musBattleNormal"},
    {CH3_CAVE1,       "musDunMine",    "musBattleKaz"},
    {CH3_BARRENS1,    "musDunBarrens", "musBattleKaz"},
    {CH3_SWAMP1,      "musDunSewer",   "musBattleKaz"},
    {CH3_DEADFOREST1, "musDunBarrens", "musBattleKaz"},
    {CH3_SWAMP2,      "musDunSewer",   "musBattleKaz"},
    {CH3_NECRO1,      "musDunLair",    "musBattleKaz"},
    {CH3_SWAMP3,      "",              "musBattleKaz"},
    {CH3_SEWER1,      "musDunRuins",   "musBattleKaz"},
    {CH3_RIVER1,      "musDunBarrens", "musBattleKaz"},
    {CH3_BRIDGE1,     "musDunBarrens", "musBattleKaz"},
    {CH4_TOWER1,      "musDunRuins",   "musBattleNormal"},
    {CH4_FOREST1,     "musDunForest",  "musBattleNormal"},
    {CH4_VALLEY1,     "musDunForest",  "musBattleNormal"},
    {CH4_MOUNTAIN1,   "musDunMine",    "musBattleNormal"},
    {CH4_RIVER1,      "musDunSewer",   "musBattleNormal"},
    {CH4_CLIFF1,      "musDunForest",  "musBattleNormal"},
    {CH4_FOREST2,     "musDunBarrens", "musBattleNormal"},
    {CH4_TOWER2,      "musDunLair",    "musBattleNormal"},
    {CH4_LAVA1,       "musDunLava",    "musBattleNormal"},
    {CH5_ICECAVE1,    "musDunSnow",    "musBattleSnow"},
    {CH5_SNOW1,       "musDunSnow",    "musBattleSnow"},
    {CH5_ICECAVE2,    "musDunSnow",    "musBattleSnow"},
    {CH5_ICEFOREST1,  "musDunSnow",    "musBattleSnow"},
    {CH5_ICEFORT1,    "musDunRuins",   "musBattleSnow"},
    {CH5_ICEFOREST2,  "musDunSnow",    "musBattleSnow"},
    {CH5_SNOW2,       "",              "musBattleNormal"},
    {CH5_FLYING1,     "musDunBarrens", "musBattleNormal"},
    {CH4_PLAINS1,     "musDunForest",  "musBattleNormal"},
    {CH5_ABYSS1,      "musDunLair",    "musBattleNormal"},
    {OP1,             "musDunRuins",   "musBattleNormal"},
    {OP2,             "musDunSewer",   "musBattleNormal"},
    {OP3,             "musDunForest",  "musBattleNormal"},
    {OP4,             "musDunLair",    "musBattleNormal"},
    {SECRET1,         "",              "musBattleNormal"},
    {ARIEA,           "musDunLair",    "musBattleNormal"},
    {DARKWOOD,        "musDunBarrens", "musBattleNormal"},
    {LOSTTOMB,        "musDunDesert",  "musBattleDesert"},
    {ANCIENTTUNNEL,   "musDunSewer",   "musBattleKaz"},
    {FLAKE,           "musDunSnow",    "musBattleSnow"},
    {ARENA,           "musCastle",     "musBattleNormal"},
    {EX_1,            "musDunSewer",   "musBattleNormal"},
    {EX_2,            "musDunLair",    "musBattleNormal"},
    {EX_3,            "musDunBarrens", "musBattleKaz"},
    {EX_4,            "musDunLava",    "musBattleKaz"},
    {EX_5,            "musDunLair",    "musBattleNormal"},
    {KOOHII1,         "musDunForest",  "musBattleNormal"},
    {KOOHII2,         "musDunMine",    "musBattleNormal"},
    {KOOHII3,         "musDunForest",  "musBattleNormal"},
    {KOOHII4,         "musDunForest",  "musBattleNormal"},
};
// clang-format on

std::vector<int> chestsOf(const FloorRow& row) {
    // A need of -1 means no condition. Otherwise the party must hold at least one of the object at
    // the moment the floor is filled.
    if (row.chestsNeed != -1 && party().numInventory(row.chestsNeed) <= 0)
        return {};
    // Copies up to the first 0, so an id after a 0 would be dropped. A row with all six chests has
    // no 0; the search then stops at the end of the array and all six are kept.
    return {row.chests.begin(), std::ranges::find(row.chests, 0)};
}

} // namespace

std::optional<Game_Dungeon> generateDungeon(int dungeon, int floor, bool enData) {
    // The first row that matches wins, so a second one with the same dungeon and floor would never
    // be built.
    for (const FloorRow& row : floors())
        if (row.dungeon == dungeon && row.floor == floor)
            return generateFloor(row, enData);
    return std::nullopt;
}

Game_Dungeon generateFloor(const FloorRow& row, bool enData) {
    const bool isArena = row.dungeon == ARENA;
    // The same party seed gives a floor the same layout on each visit. With a party seed of 1000,
    // floor 2 of dungeon 7 gets 1000 * 7 + 2 = 7002. A negative dungeon id counts as 0, which
    // leaves just the floor number. The arena takes 0, so its layout does not depend on the party.
    const int seed = isArena ? 0 : party().getRandomSeed() * std::max(row.dungeon, 0) + row.floor;

    Game_Dungeon floor(seed, row.tile, row.width, row.height, row.start, row.end, row.rand, row.numRoom);
    floor.setDungeonName(std::string(isArena ? "BATTLE ARENA" : DB_Map::getNodeName(row.dungeon)));
    const auto numFloors = static_cast<int>(std::ranges::count(floors(), row.dungeon, &FloorRow::dungeon));
    // The count equals the last floor because floors are numbered from 1 without gaps. A row
    // outside the table counts 0, and its own floor number then stands in: max(0, 1) = 1 for the
    // test floor.
    floor.setLastFloor(std::max(numFloors, row.floor));
    // Without this step the caller gets the layout and the name, and the party's enemy data is not
    // generated anew.
    if (enData) {
        const auto [e1, e2, e3, e4] = row.enemies;
        party().generateDungeonEnemyData(floor, e1, e2, e3, e4, row.boss, chestsOf(row));
    }
    return floor;
}

bool checkSpawn(int dungeon) {
    return !hasId(quietDungeons, dungeon);
}

std::string_view getDungeonMusic(int dungeon) {
    const MusicRow* row = findRow(music, dungeon);
    return row ? row->exploring : "";
}

std::string_view getBattleMusic(int dungeon) {
    const auto& event = party().getArenaEvent();
    // An arena event with its own tune goes first. With no event, or one without music, the arena
    // falls back to its row in the table.
    if (dungeon == ARENA && event && !event->getMusic().empty())
        return event->getMusic();
    const MusicRow* row = findRow(music, dungeon);
    // A dungeon without a row is silent, just like one whose name is empty.
    return row ? row->battle : "";
}

} // namespace DB_Dungeon
