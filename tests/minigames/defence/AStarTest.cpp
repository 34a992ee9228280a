/*
 * Tests path finding on small hand-made grids, then on the ground of real defence levels. Cells
 * are turned into tile indices for the solver and its answer back into cells, so the expected
 * paths read as coordinates.
 */
#include "minigames/defence/paths/AStar.h"
#include "minigames/defence/DB_Rts.h"
#include "minigames/defence/Game_Rts_Ground.h"
#include "support/FreshGame.h"

namespace {

using Rts_Grid::Path;

TEST(AStar, FindsTheWayOrTheNearestToIt) {
    const struct {
        const char* what;
        Vec2i size, start, goal;
        // Paths run from the goal back to the start, which is left out: (0,0) to (2,2) gives
        // (2,2), (1,1). An empty path means either that the start is the goal or that no step is
        // possible.
        Path blocked, expected;
    } cases[] = {
        {"already there", {3, 3}, {1, 1}, {1, 1}, {}, {}},
        {"diagonal", {3, 3}, {0, 0}, {2, 2}, {}, {{2, 2}, {1, 1}}},
        {"ties", {5, 3}, {0, 0}, {4, 2}, {}, {{4, 2}, {3, 1}, {2, 0}, {1, 0}}},
        {"no corner cut", {3, 3}, {0, 0}, {1, 1}, {{1, 0}}, {{1, 1}, {0, 1}}},
        {"walled in", {3, 3}, {0, 0}, {1, 1}, {{1, 0}, {0, 1}}, {}},
        {"cut off", {5, 3}, {0, 1}, {4, 1}, {{2, 0}, {2, 1}, {2, 2}}, {{1, 1}}},
        {"goal blocked", {5, 3}, {0, 1}, {4, 1}, {{4, 1}}, {{3, 1}, {2, 1}, {1, 1}}},
    };
    for (const auto& [what, size, start, goal, blocked, expected] : cases) {
        TileGraph graph(size.x, size.y);
        for (const Vec2i cell : blocked)
            graph.setWalkable(cell.x, cell.y, false);
        const auto path = AStar(graph).solve(graph.getTileIndex(start.x, start.y), graph.getTileIndex(goal.x, goal.y));
        EXPECT_EQ(graph.getNodes(path), expected) << what;
    }
}

using DefenceGround = FreshGame;

TEST_F(DefenceGround, WallsTurnEveryoneAndRiversOnlyWalkers) {
    // Also listed from the far end. Its 17 cells, one for each column from 17 down to 1, show that
    // the detour through row 2 costs no extra step, as the diagonals change row on the way.
    Path throughTheGorge = {{17, 0}, {16, 1}};
    for (int column = 15; column >= 2; --column)
        throughTheGorge.push_back({column, 2});
    throughTheGorge.push_back({1, 1});
    EXPECT_EQ(Game_Rts_Ground(DB_Rts::getLevel(DB_Rts::LEVEL1).arrGrid).crossing(0, false), throughTheGorge);

    const Game_Rts_Ground ponds(DB_Rts::getLevel(DB_Rts::LEVEL3).arrGrid);
    // All 17 steps stay in row 0, so a flyer crosses the ponds in a straight line.
    EXPECT_EQ(std::ranges::count(ponds.crossing(0, true), 0, &Vec2i::y), 17);
    EXPECT_EQ(std::ranges::count(ponds.crossing(0, false), Vec2i{7, 2}), 1);
}

} // namespace
