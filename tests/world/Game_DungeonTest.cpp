/*
 * Builds mazes straight from constructor arguments and compares them as flat lists, row by row.
 * Each cell's gates form a bit mask, and a mask of 0 means that there is no room, which is what
 * numRooms relies on.
 */
#include "world/Game_Dungeon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

namespace {

using enum Game_Dungeon::Side;

/// Row by row, as on the screen.
std::vector<int> grid(const Game_Dungeon& floor, int (Game_DCell::*property)() const) {
    std::vector<int> values;
    for (int y = 0; y < floor.getRH(); ++y)
        for (int x = 0; x < floor.getRW(); ++x)
            values.push_back((floor.getCell(x, y).*property)());
    return values;
}

std::vector<int> gates(const Game_Dungeon& floor) {
    return grid(floor, &Game_DCell::getOpenGates);
}

int numRooms(const Game_Dungeon& floor) {
    const std::vector<int> all = gates(floor);
    return static_cast<int>(all.size() - std::count(all.begin(), all.end(), 0));
}

Game_Dungeon smallForest(int seed) {
    return {seed, 0, 3, 3, NORTH, SOUTH, 75, 6};
}

} // namespace

TEST(Game_Dungeon, ASeedAlwaysGivesTheSameMaze) {
    const Game_Dungeon floor = smallForest(102);
    // The bits are 1 east, 2 north, 4 west and 8 south. From the start (1, 0) the path goes east,
    // south twice and west twice to (0, 2): six rooms, the whole budget.
    EXPECT_EQ(gates(floor), (std::vector{0, 1, 12, 0, 0, 10, 1, 5, 6}));
    EXPECT_EQ(grid(floor, &Game_DCell::getID), (std::vector{0, 0, 798, 416, 342, 244, 0, 333, 288}));
    EXPECT_EQ(floor.getStartCell(), Game_DCell(1, 0));
    EXPECT_EQ(floor.getEndCell(), Game_DCell(0, 2));

    EXPECT_EQ(gates(smallForest(151)), (std::vector{8, 0, 0, 11, 12, 0, 3, 7, 4})); // with jumps and a loop
    // The budget of 6 is no upper limit: here all nine cells become rooms.
    EXPECT_EQ(numRooms(smallForest(110)), 9);                                       // the end is reached late
}

TEST(Game_Dungeon, TheArenaAndTheTowersAreFixed) {
    EXPECT_EQ(gates({0, 0, 1, 2, SOUTH, NORTH, 75, 1}), (std::vector{8, 2}));
    const Game_Dungeon tower(77, 0, 2, 2, TOWER, TOWER, 25, 4);
    // The path is a U: down from (0, 0), east along the bottom row, and up to the end at (1, 0).
    EXPECT_EQ(gates(tower), (std::vector{8, 8, 3, 6}));
    EXPECT_EQ(tower.getEndCell(), Game_DCell(1, 0));
}

TEST(Game_Dungeon, StartAndEndHaveOneDoorAndTheBudgetIsSpent) {
    const struct {
        int width, height, start, end, turns, rooms;
    } shapes[] = {{3, 3, MIDDLE, RANDOM, 75, 10},
                  {7, 5, WEST, EAST, 75, 27},
                  {9, 1, WEST, EAST, 50, 8},
                  {4, 7, SOUTH, NORTH, 25, 18},
                  {8, 2, EAST, WEST, 50, 10}};
    for (const auto [width, height, start, end, turns, rooms] : shapes) {
        for (int seed = 101; seed <= 199; ++seed) {
            const Game_Dungeon floor(seed * 16 + 2, 0, width, height, start, end, turns, rooms);
            ASSERT_TRUE(std::has_single_bit(static_cast<unsigned>(floor.getStartCell().getOpenGates())));
            ASSERT_TRUE(std::has_single_bit(static_cast<unsigned>(floor.getEndCell().getOpenGates())));
            // The budget is a lower bound, capped by the grid: the first shape asks for 10 rooms
            // but has only 3 * 3 = 9 cells.
            ASSERT_GE(numRooms(floor), std::min(rooms, width * height));
        }
    }
}
