#pragma once

#include "runtime/Geometry.h"
#include "world/MapIds.h"

#include <string_view>

/// A place on the world map. Whether it is open is the party's to know.
struct Game_Map_Node {
    enum Type : int { DUNGEON, TOWN, MINIGAME };

    /// The side of the square that a node covers.
    static constexpr int SIZE = 32;

    int id = DB_Map::NO_NODE;
    std::string_view label{};
    Type type = DUNGEON;
    /// The top-left corner, on the map's picture.
    Point position{};
    // Where each arrow leads. The way back is not always the opposite arrow.
    int up = DB_Map::NO_NODE;
    int down = DB_Map::NO_NODE;
    int left = DB_Map::NO_NODE;
    int right = DB_Map::NO_NODE;
};
