#include "world/DB_Room.h"

#include "world/Game_DCell.h"
#include "world/TileIds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using enum DB_Dungeon::Tile;
using enum Game_DCell::Direction;
using Pieces = Game_Room::Pieces;

Game_Room room(int tile, int id, std::initializer_list<int> gates = {}, bool isStart = false, int column = 0) {
    Game_DCell cell(column, 0);
    cell.setID(id);
    for (const int gate : gates)
        cell.openGateOn(gate);
    return DB_Room::getRoom(cell, tile, isStart, false);
}

Pieces wallsOf(const Game_Room& built) {
    Pieces pieces;
    for (const Game_DWall& wall : built.walls)
        pieces.push_back({std::string(wall.mc()), wall.position()});
    return pieces;
}

bool isWall(const Game_Room& built, int x, int y) {
    Game_DUnit point("", 0, 0);
    point.x = x;
    point.y = y;
    return std::ranges::any_of(built.walls, [&point](const Game_DWall& wall) { return point.collision(wall); });
}

TEST(DB_Room, ARoomsIdGivesItsWallsAndTheirCover) {
    const Game_Room cave = room(TILE_CAVE, 2);
    const std::string corner = "mcCaveCorner";
    // clang-format off
    EXPECT_EQ(wallsOf(cave), (Pieces{
        {corner, {-32, -160}}, {corner, {-256, -32}}, {"mcCaveV", {288, -32}}, {"mcCaveMidSmall", {512, 128}},
        {corner, {448, -160}}, {corner, {672, -32}}, {"mcCaveMid", {64, 208}}, {"mcCaveH", {-256, 192}},
        {"mcCaveH", {672, 192}}, {corner, {-256, 320}}, {corner, {-32, 448}}, {"mcCaveV", {288, 320}},
        {corner, {448, 320}}}));
    // clang-format on
    ASSERT_EQ(cave.cover.size(), 11);
    EXPECT_EQ(cave.cover.back(), (Game_Room::Piece{"mcCaveCoverV", {448, 288}}));
    EXPECT_EQ(room(TILE_CAVE, 0, {DIR_EAST}, true).cover.size(), 8);
    EXPECT_TRUE(room(TILE_FOREST, 2).cover.empty());
}

const Game_DWall& pieceAt(const Game_Room& built, int x, int y) {
    const auto found = std::ranges::find_if(
        built.walls, [&](const Game_DWall& wall) { return wall.isEdge() && wall.x == x && wall.y == y; });
    EXPECT_NE(found, built.walls.end()) << x << " " << y;
    return *found;
}

TEST(DB_Room, EachEdgePieceKnowsWhereTheOthersMeetIt) {
    using Span = Game_DWall::Span;
    using Spans = std::vector<Span>;
    // All closed and plain: the north-west corner's piece along the top meets the piece along the west, which it
    // overlaps, and the north side's piece; the small pieces stand clear of the edge, with floor between. In each
    // corner of the room, the face along the top runs on 16 px under the side that stands under its end, that side's
    // rim begins level with the top of the face, and the rim along the bottom begins 10 px inside the side that stands
    // on its end: none of them ends square at the corner.
    const Game_Room plain = room(TILE_CAVE, 0);
    const Game_DWall& north = pieceAt(plain, -32, -160);
    EXPECT_EQ(north.joints().below, (Spans{{0, 80}}));
    EXPECT_EQ(north.joints().right, (Spans{{0, 224}}));
    EXPECT_EQ(north.joints().left, (Spans{{128, 224}}));
    EXPECT_TRUE(north.joints().above.empty());
    EXPECT_EQ(pieceAt(plain, 448, -160).joints().below, (Spans{{240, 320}}));
    EXPECT_EQ(pieceAt(plain, 672, -32).joints().left, (Spans{{0, 64}}));
    EXPECT_EQ(pieceAt(plain, -32, 448).joints().above, (Spans{{0, 86}}));
    EXPECT_EQ(pieceAt(plain, 448, 448).joints().above, (Spans{{234, 320}}));
    // In room 1 the north-east is a hole, whose middle piece stands right against the foot of the piece along the top,
    // beside the piece along the east: the two stand under it from end to end.
    EXPECT_EQ(pieceAt(room(TILE_CAVE, 1), 448, -160).joints().below, (Spans{{64, 320}}));
    const Game_DWall& west = pieceAt(plain, -256, -32);
    EXPECT_EQ(west.joints().above, (Spans{{224, 320}}));
    EXPECT_EQ(west.joints().right, (Spans{{0, 64}}));
    EXPECT_EQ(west.joints().below, (Spans{{0, 320}}));

    // Room 11 stacks the filled north-east corner on the filled east side and that on the south-east corner: one mass,
    // whose only face is that of the north side, over the floor. The corner's foot lies level with the north side's,
    // but the mass goes on down under it: the north side's face runs on under the corner's side, whose rim begins
    // level with the top of that face.
    const Game_Room stacked = room(TILE_CAVE, 11);
    const Game_DWall& northEast = pieceAt(stacked, 448, -32);
    EXPECT_EQ(northEast.joints().below, (Spans{{0, 320}}));
    EXPECT_EQ(northEast.joints().left, (Spans{{0, 192}}));
    EXPECT_EQ(northEast.tucked(), (std::vector<Game_DWall::Beside>{{"mcCaveV", -160, 0, {192, 224}, true}}));
    const Game_DWall& east = pieceAt(stacked, 448, 192);
    EXPECT_EQ(east.joints().above, (Spans{{0, 320}}));
    EXPECT_EQ(east.joints().below, (Spans{{0, 320}}));
    EXPECT_TRUE(east.joints().left.empty());
    const Game_DWall& northSide = pieceAt(stacked, 288, -32);
    EXPECT_TRUE(northSide.joints().below.empty());
    EXPECT_EQ(northSide.joints().right, (Spans{{0, 224}}));

    // The same boxes in an open room, where the west side gives way: the west corner's bottom meets nothing.
    EXPECT_TRUE(pieceAt(room(TILE_CAVE, 0, {DIR_WEST}), -256, -32).joints().below.empty());
    // In the valley the same boxes hold hills at the corners and woods along the sides. The woods stand on the hills:
    // a hill over woods gives its face up to its top, and the woods keep their own rim over it; woods over a hill keep
    // their own foot, and the hill's top runs on under it, as it does under the woods' edge beside it.
    using enum Game_DWall::Under::Side;
    using Unders = std::vector<Game_DWall::Under>;
    const Game_Room mixed = room(TILE_VALLEY, 11);
    const Game_DWall& hill = pieceAt(mixed, 448, -32);
    EXPECT_EQ(hill.joints().below, (Spans{{0, 320}}));
    EXPECT_EQ(hill.joints().left, (Spans{{0, 224}}));
    EXPECT_TRUE(hill.under().empty());
    const Game_DWall& woods = pieceAt(mixed, 448, 192);
    EXPECT_TRUE(woods.joints().above.empty());
    EXPECT_TRUE(woods.joints().below.empty());
    EXPECT_EQ(woods.under(), (Unders{{"mcMntn1Corner", 0, 128, 224, Below, {0, 320}}}));
    const Game_DWall& lowHill = pieceAt(mixed, 448, 320);
    EXPECT_TRUE(lowHill.joints().above.empty());
    EXPECT_EQ(lowHill.joints().beneath, (Spans{{0, 320}}));
    // The woods of the north side stand beside the hills, the one of the north-west ending just below their top, and
    // the north-east's face giving way there to its top over the woods below.
    EXPECT_EQ(pieceAt(mixed, 288, -32).under(), (Unders{{"mcMntn1Corner", -320, -128, 224, Left, {0, 96}},
                                                        {"mcMntn1Corner", 160, 0, 224, Right, {0, 224}, true}}));
    // In the snow forest the corners are the woods, standing on the rock of the sides: where the east side's rock
    // gives its face up over the woods of the south-east, the face ends round, a little way over them.
    const Game_Room snowy = room(TILE_SNOWFOREST, 15, {DIR_WEST});
    const Game_DWall& rock = pieceAt(snowy, 448, 192);
    EXPECT_EQ(rock.joints().standing, (Spans{{224, 320}}));
    EXPECT_EQ(rock.joints().below, (Spans{{240, 320}}));
    EXPECT_EQ(rock.joints().beneath, (Spans{{0, 320}}));
    EXPECT_EQ(pieceAt(snowy, 448, -32).under(),
              (Unders{{"mcSnowV", -160, -128, 224, Left, {0, 96}}, {"mcSnowH", 0, 224, 128, Below, {0, 320}}}));
    // A prop right beside a piece of the edge knows it, and the rows of its side that the piece covers.
    const auto propAt = [](const Game_Room& built, int x, int y) {
        return *std::ranges::find_if(built.walls, [&](const Game_DWall& wall) { return wall.x == x && wall.y == y; });
    };
    EXPECT_EQ(propAt(room(TILE_FOREST, 2), 64, 208).beside(),
              (std::vector<Game_DWall::Beside>{{"mcForestH", -320, -16, {0, 96}, true, 128, 320}}));
    EXPECT_TRUE(propAt(room(TILE_CAVE, 2), 512, 128).beside().empty());
    // By the river the small piece of the north-east stands right on the middle piece of the east, whose top runs on
    // back under its foot.
    EXPECT_EQ(propAt(room(TILE_SEWER, 18), 512, 192).joints().props, (Spans{{0, 64}}));
    EXPECT_TRUE(propAt(room(TILE_CAVE, 2), 64, 208).joints().empty());
    // The north side's filled mass stands between the two corners along the top, whose feet end above its own: their
    // faces run on under its sides, and its rims begin level with the tops of those faces.
    const Game_Room mesa = room(TILE_DESERT, 11);
    const Game_DWall& filled = pieceAt(mesa, 288, -32);
    EXPECT_EQ(filled.tucked(), (std::vector<Game_DWall::Beside>{{"mcDesertCorner", -320, -128, {64, 96}, true},
                                                                {"mcDesertCorner", 160, -128, {64, 96}, false}}));
    EXPECT_EQ(filled.joints().left, (Spans{{0, 64}}));
    EXPECT_TRUE(pieceAt(plain, -32, -160).tucked().empty());
    // Room 7 fills the north-east corner, over the piece along the east: the corner's face runs on under the east
    // piece's side, and that side's flank rises beside the end of the face.
    const Game_Room filledCorner = room(TILE_CAVE, 7);
    EXPECT_EQ(pieceAt(filledCorner, 448, -32).joints().below, (Spans{{240, 320}}));
    EXPECT_EQ(pieceAt(filledCorner, 672, 192).joints().flank, (Spans{{0, 16}}));
    EXPECT_TRUE(pieceAt(plain, 672, 192).joints().flank.empty());
    // In the cave's room 13, open on every side, the middle props of the east stand right against the foot of the
    // north-east corner and the top of the south-east one. The tops run on over them; the west end of each stretch
    // meets the floor, the east end the east side's pieces.
    const Game_Room open = room(TILE_CAVE, 13, {DIR_NORTH, DIR_EAST, DIR_SOUTH, DIR_WEST});
    const Game_DWall& overProp = pieceAt(open, 448, -160);
    EXPECT_EQ(overProp.joints().propsBelow, (Spans{{64, 224}}));
    EXPECT_EQ(overProp.joints().below, (Spans{{64, 320}}));
    EXPECT_EQ(overProp.joints().open, (std::vector<int>{64}));
    const Game_DWall& underProp = pieceAt(open, 448, 448);
    EXPECT_EQ(underProp.joints().props, (Spans{{64, 224}}));
    EXPECT_EQ(underProp.joints().open, (std::vector<int>{64}));
    // Beside the south-west prop of room 21 the west end of the stretch meets the west side's piece, the east end the
    // floor.
    EXPECT_EQ(pieceAt(room(TILE_CAVE, 21, {DIR_NORTH, DIR_SOUTH}), -32, 448).joints().open, (std::vector<int>{256}));
    // Pieces that show nothing join nothing.
    for (const Game_DWall& wall : room(TILE_SWAMP, 11).walls)
        EXPECT_TRUE(wall.joints().empty());
}

TEST(DB_Room, TheStylesOpenTheirSidesDifferently) {
    const Game_Room start = room(TILE_CAVE, 0, {DIR_EAST}, true);
    EXPECT_FALSE(isWall(start, 10, 240) || isWall(start, 720, 240));
    EXPECT_TRUE(isWall(start, 368, 10) && isWall(start, 368, 470));

    EXPECT_TRUE(isWall(room(TILE_CAVE, 0, {DIR_NORTH}), 200, 10));
    EXPECT_FALSE(isWall(room(TILE_PLAINS, 0, {DIR_NORTH}), 200, 10));
    EXPECT_TRUE(isWall(room(TILE_PLAINS, 0, {DIR_NORTH, DIR_WEST}), 10, 10));
    EXPECT_FALSE(isWall(room(TILE_PLAINS, 0, {DIR_NORTH, DIR_WEST}), 10, 100));

    // Outdoors the east side gives way even between two filled corners.
    EXPECT_TRUE(isWall(room(TILE_CAVE, 11), 500, 240));
    EXPECT_FALSE(isWall(room(TILE_PLAINS, 11), 500, 240));
    EXPECT_TRUE(room(18, 2).floor.empty());
}

TEST(DB_Room, FloorsFollowTheSeedAndTheOpenSides) {
    const auto tilesOf = [](const Game_Room& built) {
        std::string numbers;
        for (const Game_Room::Piece& tile : built.floor)
            numbers += tile.art.back();
        return numbers;
    };
    EXPECT_EQ(tilesOf(room(TILE_CAVE, 2, {}, false, 1)), "133358866");
    EXPECT_EQ(tilesOf(room(TILE_CAVE, 0, {DIR_EAST}, true)), "111158844");
    EXPECT_EQ(tilesOf(room(TILE_DESERT, 0, {DIR_EAST, DIR_NORTH})), "111168866");

    const std::string big = "mcRIVERLowBig";
    // clang-format off
    EXPECT_EQ(room(TILE_RIVER, 2).floor, (Pieces{
        {"bgRiverFloor"}, {big, {64, 192}}, {"river_09", {64, 64}}, {big, {448, 192}}, {"river_09", {448, 64}},
        {big, {64, 288}}, {"river_06", {64, 192}}, {"mcRIVERLowSmall", {288, 288}}, {"river_05", {288, 192}},
        {big, {448, 288}}, {"river_06", {448, 192}}, {big, {64, 416}}, {"river_01", {64, 288}}}));
    // clang-format on
}

} // namespace
