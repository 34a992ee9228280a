#pragma once

#include "minigames/defence/Rts_Grid.h"
#include "minigames/defence/paths/TileGraph.h"

/// A level's cells, and the ways across them.
class Game_Rts_Ground {
public:
    explicit Game_Rts_Ground(const Rts_Grid::Cells& cells);

    const Rts_Grid::Cells& cells() const { return arrGrid; }
    Rts_Grid::Cell at(Vec2i cell) const { return arrGrid[cell.x][cell.y]; }

    /// On foot, and as near to `to` as one can get.
    Rts_Grid::Path walk(Vec2i from, Vec2i to) const;
    /// From the left edge of a row to beyond its right edge.
    const Rts_Grid::Path& crossing(int row, bool flying) const { return (flying ? enPathsFlying : enPaths).at(row); }
    /// A random cell in some columns, which is plain ground like its right-hand neighbour.
    Vec2i drawOpenCell(int firstColumn, int columns) const;

private:
    Rts_Grid::Cells arrGrid;
    TileGraph aGraph;
    std::vector<Rts_Grid::Path> enPaths;
    std::vector<Rts_Grid::Path> enPathsFlying;
};
