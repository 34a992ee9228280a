/*
 * Writes a node table out as C++ text: an enum of ids, the node count, the rows and then the fixed
 * lookup functions. The lookups index the table by id, so the nodes must come in id order,
 * starting from 0.
 */
#include "menus/developer/NodeEditor_Export.h"

#include <cctype>

namespace {

// Indexed by Game_Map_Node::Type, so the order must match that enum.
constexpr std::string_view typeNames[] = {"DUNGEON", "TOWN", "MINIGAME"};

constexpr std::string_view LOOKUPS = R"(std::vector<Game_Map_Node> createNodes() {
    return {std::begin(nodes), std::end(nodes)};
}

Game_Map_Node getNode(int id) {
    return isNode(id) ? nodes[id] : Game_Map_Node{};
}

std::string_view getNodeName(int id) {
    return getNode(id).label;
}
)";

// Drops white space and raises the rest to capitals: "Ice Cave" gives ICECAVE. The letters are
// read as unsigned char because the cctype functions don't accept other negative values.
std::string constantOf(const Game_Map_Node& node) {
    std::string name;
    for (const unsigned char letter : node.label)
        if (!std::isspace(letter))
            name += static_cast<char>(std::toupper(letter));
    return name;
}

// Positions lose their fractions. A row may read {3, "Ice Cave", DUNGEON, {64, 128}, NONE, 4,
// NONE, NONE}, // ICECAVE, with the links in the order up, down, left, right.
std::string rowOf(const Game_Map_Node& node) {
    std::string row = "    {" + std::to_string(node.id) + ", \"" + std::string(node.label) + "\", " +
                      std::string(typeNames[node.type]) + ", {" + std::to_string(static_cast<int>(node.position.x)) +
                      ", " + std::to_string(static_cast<int>(node.position.y)) + "}";
    // By number, since two labels may make the same name.
    for (const int link : {node.up, node.down, node.left, node.right})
        row += ", " + (link == DB_Map::NO_NODE ? "NONE" : std::to_string(link));
    return row + "}, // " + constantOf(node) + "\n";
}

} // namespace

std::string exportMapTable(std::span<const Game_Map_Node> nodes) {
    std::string source = "namespace DB_Map {\n\nenum Id : int {\n";
    for (const Game_Map_Node& node : nodes)
        source += "    " + constantOf(node) + " = " + std::to_string(node.id) + ",\n";
    source += "};\n\nconstexpr int NUM_NODES = " + std::to_string(nodes.size()) + ";\n\n";
    source += "constexpr Game_Map_Node nodes[NUM_NODES] = {\n";
    for (const Game_Map_Node& node : nodes)
        source += rowOf(node);
    return source + "};\n\n" + std::string(LOOKUPS) + "\n} // namespace DB_Map\n";
}
