/*
 * Walks the tree depth first, each node before its children; one that is hidden or takes no
 * pointer shuts out its whole subtree, listeners included.
 */
#include "playtest/Controls.h"

namespace {

void collect(Node& node, std::vector<Node*>& controls) {
    if (!node.visible || !node.takesPointer)
        return;
    if (node.isHeard(Pointer::Click) || node.isHeard(Pointer::Press) || node.isHeard(Pointer::Release))
        controls.push_back(&node);
    for (const Ref<Node>& child : node.children())
        collect(*child, controls);
}

} // namespace

std::vector<Node*> controlsIn(Node& root) {
    std::vector<Node*> controls;
    collect(root, controls);
    return controls;
}
