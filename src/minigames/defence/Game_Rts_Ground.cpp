/*
 * Finds the ways across a level's cells. The constructor solves each row's crossing once for
 * walkers and once for flyers, while walk searches anew on the walkers' graph at each call. Both
 * go through solve, which turns cells into tile indices for AStar and its answer back into cells.
 * The cells stay as they were given, so the stored crossings remain valid.
 */
#include "minigames/defence/Game_Rts_Ground.h"

#include "minigames/defence/paths/AStar.h"
#include "runtime/Random.h"

using namespace Rts_Grid;

namespace {

/// On a ground without any room, the last draw has to do.
constexpr int MAX_DRAWS = 1000;

/// It has a column more than the grid: the one that the enemies make for.
TileGraph graphOf(const Cells& cells, bool flying) {
    TileGraph graph(GRID_WIDTH + 1, GRID_HEIGHT);
    const auto blocks = [&](Vec2i at) { return cells[at.x][at.y] == WALL || (cells[at.x][at.y] == RIVER && !flying); };
    // cellsWhere stops at the last grid column, so the extra one is never blocked.
    for (const Vec2i cell : cellsWhere(blocks))
        graph.setWalkable(cell.x, cell.y, false);
    return graph;
}

Path solve(const TileGraph& graph, Vec2i from, Vec2i to) {
    return graph.getNodes(AStar(graph).solve(graph.getTileIndex(from.x, from.y), graph.getTileIndex(to.x, to.y)));
}

std::vector<Path> crossings(const TileGraph& graph) {
    std::vector<Path> paths(GRID_HEIGHT);
    for (int row = 0; row < GRID_HEIGHT; ++row)
        paths[row] = solve(graph, {0, row}, {GRID_WIDTH, row});
    return paths;
}

} // namespace

Game_Rts_Ground::Game_Rts_Ground(const Cells& cells)
    : arrGrid(cells), aGraph(graphOf(cells, false)), enPaths(crossings(aGraph)),
      enPathsFlying(crossings(graphOf(cells, true))) {}

Path Game_Rts_Ground::walk(Vec2i from, Vec2i to) const {
    return solve(aGraph, from, to);
}

Vec2i Game_Rts_Ground::drawOpenCell(int firstColumn, int columns) const {
    Vec2i cell;
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        cell = {firstColumn + Random::below(columns), Random::below(GRID_HEIGHT)};
        // Reads the cell to the right as well, so the columns asked for must end before the grid's
        // last one.
        if (at(cell) == WALK && at({cell.x + 1, cell.y}) == WALK)
            break;
    }
    return cell;
}
