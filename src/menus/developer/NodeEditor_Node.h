#pragma once

#include "ui/Window_Text.h"
#include "world/Game_Map_Node.h"

#include <array>
#include <vector>

/// A node of the world map while it is being edited. Its links hold the nodes themselves, so ids may shift freely.
class NodeEditor_Node : public Node {
public:
    using List = std::vector<Ref<NodeEditor_Node>>;

    enum Direction : int { UP, DOWN, LEFT, RIGHT, NUM_DIRECTIONS };

    NodeEditor_Node(std::string_view label, Game_Map_Node::Type type, Point place);

    void setLabel(std::string_view label) { txtLabel->setText(label); }
    /// One way only. It adds an arrow, which stays even when the link goes.
    void link(int direction, NodeEditor_Node& to);
    void unlink(const NodeEditor_Node& from);

    /// The node as a row of the map's table, with every id a place in `all`. The row borrows the label.
    Game_Map_Node toRow(const List& all) const;

private:
    Game_Map_Node::Type myType;
    Ref<Window_Text> txtLabel;
    std::array<Weak<NodeEditor_Node>, NUM_DIRECTIONS> myLinks;
};
