#pragma once

#include "menus/developer/NodeEditor_Node.h"

class Window_Field;

/// The developer's drawing board for the world map's graph. All that leaves it is source text, on the clipboard.
class NodeEditor : public Node {
public:
    NodeEditor();

private:
    /// What the next click on the map does. A press of a tool's button serves one action.
    enum class Tool { NONE, ADD, EDIT, DEL, LINK_FROM, LINK_TO };

    void loadNodes();
    void createControls();
    void addNode(std::string_view label, Game_Map_Node::Type type, Point place);
    void runMapClick(Point onScreen);
    void runNodeClick(NodeEditor_Node& node);
    void removeNode(NodeEditor_Node& node);
    void runCode();

    NodeEditor_Node::List arrNodes;
    Tool myTool = Tool::NONE;
    int myDirection = NodeEditor_Node::UP;
    Ref<NodeEditor_Node> myLinkSource;

    Ref<Node> layerMap;
    Ref<Window_Field> txtLabel;
    Ref<Window_Field> txtCode;
};
