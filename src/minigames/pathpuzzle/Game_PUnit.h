#pragma once

#include "minigames/pathpuzzle/Path_Grid.h"
#include "runtime/Geometry.h"

/// Something that walks the lock puzzle from tile to tile, and is as large as one.
class Game_PUnit {
public:
    explicit Game_PUnit(Path_Cell cell) { setPos(cell); }

    /// The tile that it last reached.
    Path_Cell cell() const { return myCell; }
    /// Its top-left corner, in pixels.
    Point position() const { return myPosition; }
    Game_PTile::Code heading() const { return movePath; }
    bool hit(const Game_PUnit& other) const;

protected:
    void setPos(Path_Cell cell);
    /// Moves along movePath, at so many pixels a second, and answers whether that reached the next tile.
    bool moveTo(double speed, int milliseconds);

    const Game_PTile& grabNextTile(const Path_Grid& grid, Game_PTile::Code direction) const {
        return grid[myCell.toward(direction)];
    }

    Game_PTile::Code movePath = Game_PTile::BLOCK;

private:
    Path_Cell myCell{};
    Point myPosition;
};
