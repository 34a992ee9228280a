/*
 * Finds the runs on the board and the swaps that would make one, without changing a gem. Both
 * searches rest on makesRun(), which asks what a gem would do on a cell.
 */
#include "minigames/match/Gem_Grid.h"

#include <algorithm>

namespace {
constexpr int SHORTEST_RUN = 3;
}

int Gem_Grid::typeAt(Cell cell) const {
    const bool onBoard = cell.col >= 0 && cell.col < NUM_COL && cell.row >= 0 && cell.row < NUM_ROW;
    return onBoard ? (*this)[cell].type : Game_Gem::NO_TYPE;
}

// `vacated` ends a scan, since the moving gem no longer stands there and must not count twice. For
// a gem already in place it is the cell itself, which no scan visits.
bool Gem_Grid::makesRun(Cell cell, int type, Cell vacated) const {
    const auto alike = [&](int across, int down) {
        int count = 0;
        for (Cell next = {cell.col + across, cell.row + down}; next != vacated && typeAt(next) == type; ++count)
            next = {next.col + across, next.row + down};
        return count;
    };
    // The test for NO_TYPE must come first: cells off the board have that type too, so a scan for
    // it would never end.
    return type != Game_Gem::NO_TYPE &&
           1 + std::max(alike(-1, 0) + alike(1, 0), alike(0, -1) + alike(0, 1)) >= SHORTEST_RUN;
}

std::vector<Gem_Grid::Cell> Gem_Grid::lookForMatches() const {
    std::vector<Cell> matched;
    for (const Cell cell : cells())
        if (inRun(cell))
            matched.push_back(cell);
    return matched;
}

std::optional<std::pair<Gem_Grid::Cell, Gem_Grid::Cell>> Gem_Grid::lookForPossibles() const {
    // Looking only right and down tries each pair of neighbours once.
    for (const Cell from : cells())
        for (const Cell to : {Cell{from.col + 1, from.row}, Cell{from.col, from.row + 1}})
            if (typeAt(to) != Game_Gem::NO_TYPE && (makesRun(to, typeAt(from), from) || makesRun(from, typeAt(to), to)))
                return std::pair(from, to);
    return {};
}
