/*
 * Shows one map node as a spot with a label, and keeps up to four links to other nodes. Links are
 * held as weak references and become numbers only in toRow, which looks each target up in the list
 * it is given.
 */
#include "menus/developer/NodeEditor_Node.h"

#include "runtime/display/Clip.h"

namespace {

constexpr std::string_view spots[] = {"mcNodeDungeon", "mcNodeTown", "mcNodeMiniGame"};
constexpr std::string_view arrows[] = {"mcArrowUp", "mcArrowDown", "mcArrowLeft", "mcArrowRight"};
constexpr Rect LABEL = {-48, -32, 128, 24};

// A null pointer or a node no longer in the list gives NO_NODE, so an empty link needs no check in
// toRow.
int idOf(const NodeEditor_Node* node, const NodeEditor_Node::List& all) {
    for (int id = 0; id < std::ssize(all); ++id)
        if (all[id] == node)
            return id;
    return DB_Map::NO_NODE;
}

} // namespace

NodeEditor_Node::NodeEditor_Node(std::string_view label, Game_Map_Node::Type type, Point place) : myType(type) {
    moveTo(place);
    add<Clip>(spots[type]);
    txtLabel = add<Window_Text>(label, LABEL, Window_Text::CENTER);
}

// A second link in the same direction replaces the first. A direction outside the four makes at()
// throw.
void NodeEditor_Node::link(int direction, NodeEditor_Node& to) {
    myLinks.at(direction) = &to;
    add<Clip>(arrows[direction])->takesPointer = false;
}

void NodeEditor_Node::unlink(const NodeEditor_Node& from) {
    // Goes through all the directions, since more than one may lead to the same node.
    for (auto& target : myLinks)
        if (target.get() == &from)
            target.reset();
}

Game_Map_Node NodeEditor_Node::toRow(const List& all) const {
    return {.id = idOf(this, all),
            .label = txtLabel->text(),
            .type = myType,
            .position = position(),
            .up = idOf(myLinks[UP].get(), all),
            .down = idOf(myLinks[DOWN].get(), all),
            .left = idOf(myLinks[LEFT].get(), all),
            .right = idOf(myLinks[RIGHT].get(), all)};
}
