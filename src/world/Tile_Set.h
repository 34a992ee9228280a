#pragma once

#include <string_view>

/// How the rooms of one kind of place are built, and from which art. An empty name shows nothing.
struct Tile_Set {
    enum class Style {
        Indoor,  ///< walled all round, with a gap in each open side
        Outdoor, ///< an open side is open from end to end
        River,   ///< platforms over water or a drop, whose edges are unseen walls
        Bridge,  ///< one deck from west to east
    };

    struct Walls {
        std::string_view corner{};
        std::string_view sideH{}; ///< west or east
        std::string_view sideV{}; ///< north or south
        std::string_view middle{};
        std::string_view smallMiddle{};
        /// Whether the corner pieces are of another stuff than the sides, as a hill beside woods: where one stands on
        /// the other, the lower keeps the rim along its top.
        bool mixed = false;
        /// Of mixed pieces, those that stand on the others where they meet, as woods on a hill: the others' tops run
        /// on under their edges. The sides, unless this is set.
        bool cornerOnTop = false;
    };

    /// A family is nine pictures, "grass_01" to "grass_09".
    struct Ground {
        std::string_view family{};
        /// Another family, for the corners alone.
        std::string_view corners{};
        /// No path leads to its open sides.
        bool pathless = false;
        /// It has only the first of the four corner pictures.
        bool oneCorner = false;
    };

    struct Platforms {
        // What holds a platform up.
        std::string_view lowBig{};
        std::string_view lowSmall{};
        std::string_view bridgeH{};
        std::string_view bridgeV{};
    };

    /// The strips that hide the seams between wall pieces.
    struct Cover {
        std::string_view vertical{};
        std::string_view horizontal{};
    };

    int id;
    Style style;
    std::string_view battleBG;
    Walls walls{};
    /// What lies beneath platforms or a bridge.
    std::string_view background{};
    Ground ground{};
    Platforms platforms{};
    Cover cover{};
};
