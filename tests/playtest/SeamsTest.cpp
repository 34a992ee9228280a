#include "playtest/Seams.h"
#include "playtest/RoomCell.h"

#include "support/OnScreen.h"
#include "world/DB_Room.h"
#include "world/Game_DWall.h"
#include "world/Game_Room.h"
#include "world/TileIds.h"

#include <algorithm>
#include <cstdio>

namespace {

using Seams_Rooms = OnScreen;

const Tile_Set& tileSet(int tile) {
    const auto sets = DB_Room::tileSets();
    return *std::ranges::find(sets, tile, &Tile_Set::id);
}

Game_Room roomOf(std::vector<Game_DWall> walls, Game_Room::Pieces floor = {}) {
    Game_Room room;
    room.walls = std::move(walls);
    room.floor = std::move(floor);
    return room;
}

bool mentions(const std::vector<std::string>& findings, const std::string& start) {
    return std::ranges::any_of(findings, [&](const std::string& finding) { return finding.starts_with(start); });
}

TEST_F(Seams_Rooms, AFaceShowsWhereAPieceStandsOnAWallUnlessTheWallBelowIsDrawnOverIt) {
    Seams seams;
    std::vector<std::string> findings;
    // The cave's north-east mass over its east side, as a room with both filled puts them.
    const Seams::Count stacked =
        seams.measure(roomOf({{"mcCaveCorner", 320, 224, 448, -32, true}, {"mcCaveH", 320, 128, 448, 192, true}}),
                      tileSet(DB_Dungeon::TILE_CAVE), &findings);
    EXPECT_EQ(stacked.faces, 1);
    EXPECT_TRUE(mentions(findings, "face mcCaveCorner at 448 -32, x 448 to 736")) << findings.front();

    // Apart, there is no joint; where the piece below reaches up over the band, its top is what shows.
    EXPECT_EQ(seams
                  .measure(roomOf({{"mcCaveCorner", 320, 224, 448, -32, true}, {"mcCaveH", 320, 128, 448, 224, true}}),
                           tileSet(DB_Dungeon::TILE_CAVE))
                  .faces,
              0);
    EXPECT_EQ(
        seams
            .measure(roomOf({{"mcCaveCorner", 320, 224, -32, -160, true}, {"mcCaveCorner", 320, 224, -256, -32, true}}),
                     tileSet(DB_Dungeon::TILE_CAVE))
            .faces,
        0);

    // A brazier right against the foot of a wall takes the place of its face, and its flame, rising over the band, is
    // its own and not the wall's face; the plinth's own face over a piece right below it is one.
    std::vector<Game_DWall> wallOverBrazier = {{"mcFortH", 320, 128, -32, 192, true},
                                               {"mcFortMidSmall", 64, 64, 160, 320}};
    Game_DWall::join(wallOverBrazier);
    EXPECT_EQ(seams.measure(roomOf(wallOverBrazier), tileSet(DB_Dungeon::TILE_FORT)).faces, 0);
    EXPECT_EQ(seams
                  .measure(roomOf({{"mcFortMidSmall", 64, 64, 512, 128}, {"mcSewerMid", 160, 96, 512, 192}}),
                           tileSet(DB_Dungeon::TILE_SEWER))
                  .faces,
              1);
}

TEST_F(Seams_Rooms, NaturalWallsAreCutWhereTheyEndStraightAtFloorAndSeamedWhereTheirArtLeavesAGap) {
    struct Case {
        const char* what;
        int tile;
        std::vector<Game_DWall> walls;
        int cuts;
        const char* finding;
    };
    // Each piece is drawn as the room has told it: where another stands beside it, its art runs on to the edge.
    const auto joined = [](std::vector<Game_DWall> walls) {
        Game_DWall::join(walls);
        return walls;
    };
    // Told that a piece stands beside it where none does, the rock runs on straight to the floor.
    const std::vector<Game_DWall> pair =
        joined({{"mcCaveH", 320, 128, 0, 200, true}, {"mcCaveH", 320, 128, 320, 200, true}});
    const Case cases[] = {
        {"rock alone ends unevenly", DB_Dungeon::TILE_CAVE, {{"mcCaveH", 320, 128, 200, 200, true}}, 0, nullptr},
        {"rock that runs on to its edge ends straight",
         DB_Dungeon::TILE_CAVE,
         {pair[0]},
         1,
         "cut mcCaveH at 0 200, x 319"},
        {"built walls may end straight", DB_Dungeon::TILE_FORT, {{"mcFortH", 320, 128, 200, 200, true}}, 0, nullptr},
        {"rock beside rock, each ending on its own, leaves a seam",
         DB_Dungeon::TILE_CAVE,
         {{"mcCaveH", 320, 128, 0, 200, true}, {"mcCaveH", 320, 128, 320, 200, true}},
         1,
         "seam mcCaveH at 0 200, x 320"},
        {"rock beside rock closes up", DB_Dungeon::TILE_CAVE, pair, 0, nullptr},
        {"trees beside trees, each ending on its own, leave a seam",
         DB_Dungeon::TILE_FOREST,
         {{"mcForestV", 160, 224, 200, 0, true}, {"mcForestV", 160, 224, 360, 0, true}},
         1,
         "seam mcForestV at 200 0, x 360"},
        {"trees beside trees close up", DB_Dungeon::TILE_FOREST,
         joined({{"mcForestV", 160, 224, 200, 0, true}, {"mcForestV", 160, 224, 360, 0, true}}), 0, nullptr},
    };
    for (const Case& c : cases) {
        Seams seams;
        std::vector<std::string> findings;
        const Seams::Count count = seams.measure(roomOf(c.walls), tileSet(c.tile), &findings);
        EXPECT_EQ(count.cuts, c.cuts) << c.what;
        if (c.finding) {
            EXPECT_TRUE(mentions(findings, c.finding)) << c.what;
        }
    }
}

TEST_F(Seams_Rooms, ADecorationIsUnderAWallWhenTheWallsBoxCoversOnlyPartOfIt) {
    // The ruins' first corner has a pool at about (254, 111).
    const Game_Room::Pieces floor = {{"ruins_01", {0, 0}}};
    const Tile_Set& ruins = tileSet(DB_Dungeon::TILE_RUINS);
    Seams seams;
    std::vector<std::string> findings;
    EXPECT_EQ(seams.measure(roomOf({{"mcRuinsMidSmall", 64, 64, 235, 80}}, floor), ruins, &findings).under, 1);
    ASSERT_EQ(findings.size(), 1U);
    int left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_EQ(std::sscanf(findings.front().c_str(), "under ruins_01 at %d %d to %d %d", &left, &top, &right, &bottom),
              4)
        << findings.front();
    EXPECT_LT(left, 235);
    EXPECT_GT(right, 235);

    // Covered whole, or not at all, it does not look cut; nor under a piece that draws nothing.
    EXPECT_EQ(
        seams
            .measure(roomOf({{"mcRuinsMidSmall", right - left + 2, bottom - top + 2, left - 1, top - 1}}, floor), ruins)
            .under,
        0);
    EXPECT_EQ(seams.measure(roomOf({{"mcRuinsMidSmall", 64, 64, 400, 400}}, floor), ruins).under, 0);
    EXPECT_EQ(seams.measure(roomOf({{"", 64, 64, 235, 80}}, floor), ruins).under, 0);

    // Nor is bare ground a decoration where the set's other pictures have their edges: the abyss lays one large picture
    // in every corner, and its smaller ones end inside it.
    const Game_Room abyss = DB_Room::getRoom(cellWith("", 4), DB_Dungeon::TILE_ABYSS, false, false);
    EXPECT_EQ(seams.measure(abyss, tileSet(DB_Dungeon::TILE_ABYSS)).under, 0);
}

TEST_F(Seams_Rooms, AChestIsCoveredByArtThatReachesOverTheMiddleOfTheRoom) {
    // The tomb's small plinth, set just below the middle, rises over the chest there. Where a room stands it, south of
    // the middle, its pillar ends below the chest, and further off it is nowhere near.
    const Tile_Set& tomb = tileSet(DB_Dungeon::TILE_TOMB);
    Seams seams;
    EXPECT_EQ(seams.measure(roomOf({{"mcTileTombMidSmall", 64, 64, 336, 280}}), tomb).chests, 1);
    EXPECT_EQ(seams.measure(roomOf({{"mcTileTombMidSmall", 64, 64, 336, 320}}), tomb).chests, 0);
    EXPECT_EQ(seams.measure(roomOf({{"mcTileTombMidSmall", 64, 64, 336, 400}}), tomb).chests, 0);
}

} // namespace
