/*
 * Slides a unit from tile to tile: myCell stays at the last tile reached while myPosition nears
 * the corner of the next.
 */
#include "minigames/pathpuzzle/Game_PUnit.h"

#include "core/DB_Data.h"

#include <cmath>

namespace {
/// Units may brush each other by a few pixels.
constexpr double REACH = DB_Data::GRID - 3;

Point cornerOf(Path_Cell cell) {
    return {static_cast<double>(DB_Data::gridToPx(cell.col)), static_cast<double>(DB_Data::gridToPx(cell.row))};
}
} // namespace

void Game_PUnit::setPos(Path_Cell cell) {
    myCell = cell;
    myPosition = cornerOf(cell);
}

bool Game_PUnit::hit(const Game_PUnit& other) const {
    const Point gap = myPosition - other.myPosition;
    return std::abs(gap.x) <= REACH && std::abs(gap.y) <= REACH;
}

bool Game_PUnit::moveTo(double speed, int milliseconds) {
    const Path_Cell next = myCell.toward(movePath);
    // Without an arrow for a heading the unit stands still, and no arrival is reported.
    if (next == myCell)
        return false;
    const double step = speed * milliseconds / 1000;
    const Point way = cornerOf(next) - myPosition;
    // One of the two distances is 0 on a straight way, so the sum is what is left. Overshoot is
    // dropped.
    if (step >= std::abs(way.x) + std::abs(way.y)) {
        setPos(next);
        return true;
    }
    myPosition = myPosition + Point{step * (next.col - myCell.col), step * (next.row - myCell.row)};
    return false;
}
