/*
 * Keeps the tree of nodes and walks it for bounds, clicks and drawing. A parent holds references
 * to its children and each child points back, so the two sides must change together. Drawing goes
 * from the first child to the last and hit-testing the other way, so the node seen on top is the
 * one clicked.
 */
#include "runtime/display/Node.h"

#include "runtime/display/DrawList.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cassert>

Node::~Node() {
    removeAllChildren();
}

void Node::moveTo(double newX, double newY) {
    x = newX;
    y = newY;
}

// Bounds are in the node's own coordinates, so its present scale does not matter. A body of 200 by
// 100 in a box of 100 by 100 gets 0.5, unless `mostScale` is less. Rotation is not considered.
void Node::fitInto(const Rect& box, double mostScale) {
    const Rect body = bounds();
    const double scale = std::min({mostScale, box.width / body.width, box.height / body.height});
    setScale(scale);
    moveTo(box.centre().x - body.centre().x * scale, box.centre().y - body.centre().y * scale);
}

void Node::addChildAt(Node& child, std::size_t index) {
    assert(!child.contains(*this));
    // Keeps the child alive while its old parent lets go of it.
    Ref<Node> held(&child);
    const bool raised = child.myParent == this;
    child.removeFromParent();
    child.myParent = this;
    // The index counts without the child itself. Moving A to 2 in A, B, C gives B, C, A. A move
    // within the same parent sends no Added.
    myChildren.insert(myChildren.begin() + static_cast<long>(std::min(index, myChildren.size())), std::move(held));
    if (!raised)
        child.dispatch(Added);
}

void Node::removeChild(Node& child) {
    if (child.myParent != this)
        return;
    // Cleared first, since erasing may release the last reference and destroy the child.
    child.myParent = nullptr;
    std::erase_if(myChildren, [&](const auto& mine) { return mine.get() == &child; });
}

void Node::removeAllChildren() {
    // The list is emptied before any child is released, so code run by a child's end finds no
    // half-cleared list.
    for (const auto& child : std::exchange(myChildren, {}))
        child->myParent = nullptr;
}

void Node::removeFromParent() {
    if (myParent)
        myParent->removeChild(*this);
}

void Node::sortByDepth() {
    // Nodes of equal depth keep their order and do not flicker past each other.
    std::ranges::stable_sort(myChildren, {}, [](const Ref<Node>& child) { return child->y; });
}

void Node::retire() {
    // Must come before the removal, which may destroy the node.
    stopSubtree();
    removeFromParent();
}

void Node::retireChildren() {
    // Each retire() takes the child out of this list, which is what ends the loop.
    while (!myChildren.empty())
        myChildren.back()->retire();
}

void Node::stopSubtree() {
    stopListening();
    for (const auto& child : myChildren)
        child->stopSubtree();
}

// A node contains itself, which lets addChildAt() also refuse adding a node to itself.
bool Node::contains(const Node& node) const {
    const Node* ancestor = &node;
    while (ancestor && ancestor != this)
        ancestor = ancestor->myParent;
    return ancestor != nullptr;
}

bool Node::onStage() const {
    return stage().contains(*this);
}

Rect Node::bounds() const {
    if (scrollRect)
        return *scrollRect;
    Rect all = ownBounds();
    for (const auto& child : myChildren)
        all = all.united(child->transform().apply(child->bounds()));
    // A mask that misses the content altogether is ignored here.
    return mask && all.intersects(*mask) ? all.intersected(*mask) : all;
}

Rect Node::boundsIn(const Node& space) const {
    const Matrix fromSpace = space.globalTransform();
    return fromSpace.invertible() ? (fromSpace.inverse() * globalTransform()).apply(bounds()) : Rect{};
}

Matrix Node::transform() const {
    const Matrix placement = Matrix::placement({x, y}, scaleX, scaleY, rotation);
    // Brings the corner of the scrolled area to the node's position.
    return scrollRect ? placement * Matrix::translation(-scrollRect->x, -scrollRect->y) : placement;
}

Matrix Node::globalTransform() const {
    return myParent ? myParent->globalTransform() * transform() : transform();
}

Point Node::globalToLocal(Point global) const {
    const Matrix toGlobal = globalTransform();
    return toGlobal.invertible() ? toGlobal.inverse().apply(global) : Point{};
}

Node* Node::hit(Point inParent) {
    if (!visible || !takesPointer || blinds >= 1)
        return nullptr;
    const Matrix toParent = transform();
    if (!toParent.invertible())
        return nullptr;
    const Point local = toParent.inverse().apply(inParent);
    if ((mask && !mask->contains(local)) || (scrollRect && !scrollRect->contains(local)))
        return nullptr;

    Node* found = nullptr;
    for (auto child = myChildren.rbegin(); child != myChildren.rend() && !found; ++child)
        found = (*child)->hit(local);
    // Asked last, because a node's own content lies beneath its children.
    if (!found)
        found = hitOwn(local);
    return found && hitAsWhole ? this : found;
}

void Node::drawAt(DrawList& list, const DrawState& parentState, const Matrix& placement) const {
    if (!visible || alpha <= 0 || blinds >= 1)
        return;
    // Alpha is left out of the look and applied by fade() at the end, so that overlapping parts do
    // not show through each other.
    DrawState state =
        parentState.enter(placement, {.colour = colour, .tintColour = tintColour, .tint = tint, .additive = additive});
    if (mask)
        state = state.clippedTo(*mask);
    if (scrollRect)
        state = state.clippedTo(*scrollRect);

    const std::size_t first = list.size();
    if (blinds > 0) {
        const Rect all = bounds();
        const double pitch = all.width / blindsStrips;
        // Draws everything once per strip. At a width of 100, 10 strips and blinds of 0.3, each
        // strip shows the left 7 of its 10.
        for (int strip = 0; strip < blindsStrips; ++strip)
            drawContents(list, state.clippedTo({all.x + strip * pitch, all.y, pitch * (1 - blinds), all.height}));
    } else {
        drawContents(list, state);
    }
    if (alpha < 1)
        list.fade(first, alpha);
}

void Node::drawContents(DrawList& list, const DrawState& state) const {
    drawOwn(list, state);
    for (const auto& child : myChildren)
        child->draw(list, state);
}
