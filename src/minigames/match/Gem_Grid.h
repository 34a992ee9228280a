#pragma once

#include "minigames/match/Game_Gem.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

/// Nine by nine gems, and the patterns that they make. Row 0 is the top.
class Gem_Grid {
public:
    static constexpr int NUM_COL = 9;
    static constexpr int NUM_ROW = 9;

    struct Cell {
        int col;
        int row;

        friend bool operator==(Cell, Cell) = default;
    };

    static constexpr std::array<Cell, NUM_COL * NUM_ROW> cells() {
        std::array<Cell, NUM_COL * NUM_ROW> all{};
        for (int i = 0; i < NUM_COL * NUM_ROW; ++i)
            all[i] = {i % NUM_COL, i / NUM_COL};
        return all;
    }

    Game_Gem& operator[](Cell cell) { return myGems[cell.row * NUM_COL + cell.col]; }
    const Game_Gem& operator[](Cell cell) const { return myGems[cell.row * NUM_COL + cell.col]; }
    auto begin() const { return myGems.begin(); }
    auto end() const { return myGems.end(); }

    /// Whether the cell is one of three or more alike in a row or a column.
    bool inRun(Cell cell) const { return makesRun(cell, typeAt(cell), cell); }
    /// Every cell that is.
    std::vector<Cell> lookForMatches() const;
    /// Two neighbours whose swap would make a run, if there are any.
    std::optional<std::pair<Cell, Cell>> lookForPossibles() const;

private:
    /// NO_TYPE off the board.
    int typeAt(Cell cell) const;
    /// Whether a gem of this type, come from `vacated`, would stand in a run on `cell`.
    bool makesRun(Cell cell, int type, Cell vacated) const;

    std::array<Game_Gem, NUM_COL * NUM_ROW> myGems;
};
