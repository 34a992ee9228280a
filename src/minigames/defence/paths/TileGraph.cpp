/*
 * Answers what a path search asks of a grid: which cells can be reached from a cell in one step,
 * and how far apart two cells are. The search deals in indices, so each answer turns them into
 * coordinates and back through getTile and getTileIndex.
 */
#include "minigames/defence/paths/TileGraph.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

namespace {
// Of equally short paths the search takes the one it meets first, so this order shapes every route in the game.
constexpr Vec2i steps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
} // namespace

TileGraph::TileGraph(int width, int height) : w(width), h(height) {
    // Pushing x outside and y inside is what makes the index x * h + y fit: with h = 40, cell (2,
    // 5) is node 85.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            myNodes.push_back({{x, y}});
}

std::vector<Vec2i> TileGraph::getNodes(const std::vector<int>& indices) const {
    std::vector<Vec2i> cells;
    cells.reserve(indices.size());
    for (const int index : indices)
        cells.push_back(getTile(index));
    return cells;
}

bool TileGraph::isWalkable(int x, int y) const {
    // The bounds come first because getTile does not check: y = h would otherwise read the top of
    // the next column.
    return x >= 0 && x < w && y >= 0 && y < h && getTile(getTileIndex(x, y)).walkable;
}

std::vector<int> TileGraph::getNeighbors(int node) const {
    const Vec2i from = getTile(node);
    std::vector<int> neighbours;
    for (const Vec2i step : steps) {
        const Vec2i to = {from.x + step.x, from.y + step.y};
        const bool straight = step.x == 0 || step.y == 0;
        // From (3, 3) a step to (4, 4) also needs (4, 3) and (3, 4) to be open.
        if (isWalkable(to.x, to.y) && (straight || (isWalkable(to.x, from.y) && isWalkable(from.x, to.y))))
            neighbours.push_back(getTileIndex(to.x, to.y));
    }
    return neighbours;
}

double TileGraph::distance(int a, int b) const {
    const int dx = std::abs(getTile(a).x - getTile(b).x);
    const int dy = std::abs(getTile(a).y - getTile(b).y);
    const int diagonal = std::min(dx, dy);
    // Blocked cells are not counted: dx = 5 and dy = 2 make two diagonals and three straight
    // steps, about 5.83.
    return std::numbers::sqrt2 * diagonal + (dx + dy) - 2 * diagonal;
}
