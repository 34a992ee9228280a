#pragma once

#include "world/Game_Map_Node.h"
#include "world/MapIds.h"

#include <string_view>
#include <vector>

/// The world map's graph.
namespace DB_Map {

constexpr bool isNode(int id) {
    return id >= 0 && id < NUM_NODES;
}

/// All nodes, by id.
std::vector<Game_Map_Node> createNodes();
/// A blank node for an id that is none.
Game_Map_Node getNode(int id);
std::string_view getNodeName(int id);

} // namespace DB_Map
