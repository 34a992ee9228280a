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
