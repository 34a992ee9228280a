#pragma once

#include "minigames/pathpuzzle/Game_PTile.h"

#include <array>
#include <string_view>

struct Path_Cell {
    int col;
    int row;

    /// Itself, for a code that is no arrow.
    Path_Cell toward(Game_PTile::Code direction) const;

    friend bool operator==(Path_Cell, Path_Cell) = default;
};

/// The tiles of one attempt. A wall runs all round them, so every tile that a unit can stand on has four neighbours.
class Path_Grid {
public:
    static constexpr int ROOM_WIDTH = 15;
    static constexpr int ROOM_HEIGHT = 14;
    /// See Game_PLevel.
    using Map = std::array<std::string_view, ROOM_HEIGHT - 2>;

    /// Draws the arrows that the map leaves to chance.
    explicit Path_Grid(const Map& map);

    Game_PTile& operator[](Path_Cell cell) { return arrTile.at(cell.row * ROOM_WIDTH + cell.col); }
    const Game_PTile& operator[](Path_Cell cell) const { return arrTile.at(cell.row * ROOM_WIDTH + cell.col); }
    auto begin() const { return arrTile.begin(); }
    auto end() const { return arrTile.end(); }

    /// The first tile of a kind, which the level must have.
    Path_Cell find(Game_PTile::Code code) const;
    void throwSwitch();
    /// Marks where the arrows lead from here, up to the first tile that is no arrow.
    void drawPlayerPath(Path_Cell from);

private:
    std::array<Game_PTile, ROOM_WIDTH * ROOM_HEIGHT> arrTile;
};
