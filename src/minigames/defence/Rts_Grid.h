#pragma once

#include "minigames/defence/paths/Vec2i.h"
#include "runtime/Geometry.h"

#include <array>
#include <vector>

/// The cells of a defence field, and where they lie on the screen.
namespace Rts_Grid {

constexpr int GRID_WIDTH = 17;
constexpr int GRID_HEIGHT = 7;
constexpr int GRID_SIZE = 48;
constexpr int GRID_XOFF = 0;
constexpr int GRID_YOFF = 24;
/// An enemy beyond this has broken through.
constexpr int ROOM_WIDTH = 800;
constexpr int ROOM_HEIGHT = 448;

enum Cell : int {
    WALK,
    BUILD, ///< open ground on which mercenaries are hired
    WALL,  ///< stops walkers, flyers and shots
    RIVER, ///< stops only walkers
};

/// By column, then row.
using Cells = std::array<std::array<Cell, GRID_HEIGHT>, GRID_WIDTH>;

/// The cells to walk through, goal first and without the one that it starts from.
using Path = std::vector<Vec2i>;

/// A cell's top-left corner.
constexpr Point gridToPixel(Vec2i cell) {
    return {1.0 * cell.x * GRID_SIZE + GRID_XOFF, 1.0 * cell.y * GRID_SIZE + GRID_YOFF};
}

/// Cuts toward zero, so a unit between two cells counts as in the left or upper one.
constexpr Vec2i pixelToGrid(Point point) {
    return {static_cast<int>((point.x - GRID_XOFF) / GRID_SIZE), static_cast<int>((point.y - GRID_YOFF) / GRID_SIZE)};
}

/// The cells that pass a test, column by column.
template <class Test>
std::vector<Vec2i> cellsWhere(Test test) {
    std::vector<Vec2i> cells;
    for (int column = 0; column < GRID_WIDTH; ++column)
        for (int row = 0; row < GRID_HEIGHT; ++row)
            if (test(Vec2i{column, row}))
                cells.push_back({column, row});
    return cells;
}

} // namespace Rts_Grid
