/*
 * Turns clicks into edits of a graph of nodes, and the graph into source text. The toolbar's
 * buttons only set myTool, and the next click on the map or on a node reads it, acts and mostly
 * resets it. The nodes are children of layerMap, so a scroll moves them together with the map. A
 * node's id is its place in arrNodes, worked out afresh at each export.
 */
#include "menus/developer/NodeEditor.h"

#include "menus/developer/NodeEditor_Export.h"
#include "menus/developer/Window_Field.h"
#include "runtime/Host.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Button_Icon.h"
#include "world/DB_Map.h"

#include <cmath>

namespace {

constexpr double SCROLL_STEP = 128;

struct Arrow {
    std::string_view icon;
    /// How the map moves to show what lies that way.
    Point scroll;
};

/// By direction.
constexpr Arrow arrows[] = {{"iconUp", {0, SCROLL_STEP}},
                            {"iconDown", {0, -SCROLL_STEP}},
                            {"iconBack", {SCROLL_STEP, 0}},
                            {"iconNext", {-SCROLL_STEP, 0}}};

constexpr double TOOLBAR_X = 608;
constexpr double CODE_Y = 8;
constexpr double TOOLS_Y = 88;
constexpr double TOOL_PITCH = 64;
constexpr Rect LABEL_BOX = {TOOLBAR_X, 164, 192, 24};
constexpr int LABEL_LENGTH = 32;
constexpr double LINKS_Y = 204;
constexpr double SCROLL_Y = 392;
/// Four arrows share the width of three buttons.
constexpr double ARROW_PITCH = 48;
constexpr Rect CODE_BOX = {0, 0, 608, 480};
constexpr int CODE_TYPING_LIMIT = 16;

// Rounds towards zero to a multiple of SIZE: were SIZE 32, 75 would become 64.
double snap(double coordinate) {
    return std::trunc(coordinate / Game_Map_Node::SIZE) * Game_Map_Node::SIZE;
}

} // namespace

NodeEditor::NodeEditor() : layerMap(add<Node>()) {
    layerMap->add<Clip>("mcWM");
    // The grid lies over the map, so it must let clicks through to the nodes and the layer
    // beneath.
    add<Picture>("mcGrid")->takesPointer = false;
    add<Picture>("mcToolBar");
    createControls();
    loadNodes();
    listen(*layerMap, Pointer::Click, [this](const PointerEvent& e) { runMapClick(e.position); });
}

// Works in two passes, since a link needs its target to exist and a row may point to a later one.
// Ids serve as indices into arrNodes, so the table must list its rows in id order, from 0 without
// gaps.
void NodeEditor::loadNodes() {
    const std::vector<Game_Map_Node> rows = DB_Map::createNodes();
    for (const Game_Map_Node& row : rows)
        addNode(row.label, row.type, row.position);
    for (const Game_Map_Node& row : rows) {
        // In the order of NodeEditor_Node::Direction, which is also the order of arrows.
        const int targets[] = {row.up, row.down, row.left, row.right};
        for (int direction = 0; direction < NodeEditor_Node::NUM_DIRECTIONS; ++direction)
            if (targets[direction] != DB_Map::NO_NODE)
                arrNodes[row.id]->link(direction, *arrNodes[targets[direction]]);
    }
}

void NodeEditor::createControls() {
    listen(*add<Window_Button>("CODE", TOOLBAR_X, CODE_Y, Window_Button::SMALL), Pointer::Click, [this] { runCode(); });

    double left = TOOLBAR_X;
    for (const auto& tool : {std::pair{"ADD", Tool::ADD}, {"EDIT", Tool::EDIT}, {"DEL", Tool::DEL}}) {
        listen(*add<Window_Button>(tool.first, left, TOOLS_Y, Window_Button::SMALL), Pointer::Click,
               [this, tool] { myTool = tool.second; });
        left += TOOL_PITCH;
    }
    txtLabel = add<Window_Field>(LABEL_BOX, LABEL_LENGTH);

    for (int direction = 0; direction < NodeEditor_Node::NUM_DIRECTIONS; ++direction) {
        // Makes the same arrow for two rows: the upper one starts a link in that direction, the
        // lower one scrolls. At a scale of 48 / 64 = 0.75 the arrows stand at x = 608, 656, 704
        // and 752.
        const auto addArrow = [&](double top) {
            auto button = add<Window_Button_Icon>(arrows[direction].icon, TOOLBAR_X + ARROW_PITCH * direction, top);
            button->setScale(ARROW_PITCH / TOOL_PITCH);
            return button;
        };
        listen(*addArrow(LINKS_Y), Pointer::Click, [this, direction] {
            myTool = Tool::LINK_FROM;
            myDirection = direction;
        });
        listen(*addArrow(SCROLL_Y), Pointer::Click,
               [this, direction] { layerMap->moveTo(layerMap->position() + arrows[direction].scroll); });
    }
}

void NodeEditor::addNode(std::string_view label, Game_Map_Node::Type type, Point place) {
    // The reference is to the node, not to its place in the list, so it stays good for the
    // listener when arrNodes grows or shifts.
    NodeEditor_Node& node = *arrNodes.emplace_back(layerMap->add<NodeEditor_Node>(label, type, place));
    listen(node, Pointer::Click, [this, &node] { runNodeClick(node); });
}

// Snaps on the screen, where the grid stands still, and only then converts to the map's
// coordinates. With the map scrolled to x = -128, a click that snaps to 256 puts the node at 256 +
// 128 = 384.
void NodeEditor::runMapClick(Point onScreen) {
    if (myTool != Tool::ADD)
        return;
    myTool = Tool::NONE;
    addNode(txtLabel->content().text(), Game_Map_Node::DUNGEON,
            Point{snap(onScreen.x), snap(onScreen.y)} - layerMap->position());
}

// A case that breaks has used up its tool, while one that returns leaves myTool as it set or found
// it. A link takes two clicks, source then target, and LINK_TO is reached only through LINK_FROM,
// so myLinkSource is set by then.
void NodeEditor::runNodeClick(NodeEditor_Node& node) {
    switch (myTool) {
    case Tool::NONE:
    case Tool::ADD: return;
    case Tool::EDIT: node.setLabel(txtLabel->content().text()); break;
    case Tool::DEL: removeNode(node); break;
    case Tool::LINK_FROM:
        myLinkSource = &node;
        myTool = Tool::LINK_TO;
        return;
    case Tool::LINK_TO:
        // A node can't link to itself; the tool keeps waiting for another target.
        if (myLinkSource == &node)
            return;
        myLinkSource->link(myDirection, node);
        break;
    }
    myTool = Tool::NONE;
}

// Links into the node are cleared before it goes. Later nodes move down one place, so after
// removing the third of five, the old ids 3 and 4 are exported as 2 and 3.
void NodeEditor::removeNode(NodeEditor_Node& node) {
    for (const auto& other : arrNodes)
        other->unlink(node);
    node.retire();
    std::erase(arrNodes, &node);
}

void NodeEditor::runCode() {
    // The button is a toggle: a second click takes the text away, and a third exports again from
    // the nodes as they are then.
    if (txtCode)
        return std::exchange(txtCode, nullptr)->retire();

    // The rows borrow their labels from the nodes, so they are turned into text at once, before a
    // label can change.
    std::vector<Game_Map_Node> rows;
    for (const auto& node : arrNodes)
        rows.push_back(node->toRow(arrNodes));
    const std::string source = exportMapTable(rows);

    txtCode = add<Window_Field>(CODE_BOX, CODE_TYPING_LIMIT);
    txtCode->content().setWrap(true);
    txtCode->content().setText(source);
    txtCode->content().selectAll();
    Host::get().copyToClipboard(source);
}
