#pragma once

#include "world/Game_DWall.h"

#include <string>
#include <vector>

/// A dungeon room as it is built: what blocks the way, and the art beneath and above those who walk in it.
struct Game_Room {
    struct Piece {
        std::string art;
        Point at{};

        friend bool operator==(const Piece&, const Piece&) = default;
    };
    /// Back to front.
    using Pieces = std::vector<Piece>;

    std::vector<Game_DWall> walls;
    Pieces floor;
    Pieces cover;
};
