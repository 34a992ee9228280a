/*
 * Checks that the world map's nodes are indexed by their own ids, link to each other consistently
 * and alone have names.
 */
#include "world/DB_Map.h"

#include "core/Id_List.h"

#include <gtest/gtest.h>

#include <array>

using namespace DB_Map;

TEST(DB_Map, EveryRoadHasAWayBack) {
    const auto linksOf = [](const Game_Map_Node& node) {
        return std::array{node.up, node.down, node.left, node.right};
    };
    const std::vector<Game_Map_Node> nodes = createNodes();
    ASSERT_EQ(nodes.size(), 83);
    std::array<int, 3> kinds{};
    for (int id = 0; id < NUM_NODES; ++id) {
        EXPECT_EQ(nodes[id].id, id);
        ++kinds.at(nodes[id].type);
        // The way back may leave the neighbour in any of its four directions; it need not be the
        // opposite one.
        for (const int neighbour : linksOf(nodes[id]))
            EXPECT_TRUE(neighbour == NO_NODE || hasId(linksOf(nodes.at(neighbour)), id)) << id << " to " << neighbour;
    }
    EXPECT_EQ(kinds, (std::array{66, 5, 12}));
}

TEST(DB_Map, OnlyNodesHaveNames) {
    EXPECT_EQ(getNodeName(KOOHII4), "Shoreline");
    EXPECT_EQ(getNodeName(NUM_NODES), "");
    EXPECT_EQ(getNodeName(NO_NODE), "");
}
