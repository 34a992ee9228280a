#pragma once

#include "runtime/Matrix.h"
#include "runtime/Object.h"
#include "runtime/display/Pointer.h"

#include <limits>
#include <optional>
#include <vector>

class DrawList;
struct DrawState;

/// A place in the display tree. By itself it is an empty layer, which draws nothing and takes no hit.
class Node : public Object {
public:
    /// Dispatched on a node whenever it is given a parent.
    static constexpr EventType<Signal> Added{"added"};

    ~Node() override;

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< degrees, clockwise
    /// Fades the node and its children as one picture. A faded node still takes the pointer; a hidden one does not.
    double alpha = 1;
    bool visible = true;

    Rgb colour = 0xffffff; ///< multiplies every colour
    Rgb tintColour = 0;
    double tint = 0; ///< how far every colour is drawn toward tintColour, from 0 to 1
    bool additive = false;

    /// Nothing shows or is hit outside this rectangle, given in the node's own coordinates.
    std::optional<Rect> mask;
    /// A mask that also shifts the contents, so that its corner lies at the node's origin.
    std::optional<Rect> scrollRect;
    /// How much of the node is hidden behind upright strips, from 0 to 1.
    double blinds = 0;
    int blindsStrips = 12;

    /// When false, the pointer passes through this node and all inside it.
    bool takesPointer = true;
    /// When true, a hit on anything inside counts as a hit on this node, as on a button.
    bool hitAsWhole = false;
    bool handCursor = false;

    Point position() const { return {x, y}; }
    void moveTo(double newX, double newY);
    void moveTo(Point point) { moveTo(point.x, point.y); }
    void setScale(double scale) { scaleX = scaleY = scale; }
    /// Scales the node as large as fits a box of its parent's, but by no more than `mostScale`, and centres it there.
    void fitInto(const Rect& box, double mostScale = std::numeric_limits<double>::infinity());

    /// Makes a child and puts it on top: `add<Picture>("iconGold", 8, 8)`.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(*child);
        return child;
    }

    /// Puts `child` on top, taking it from wherever it was. The parent keeps it alive.
    void addChild(Node& child) { addChildAt(child, myChildren.size()); }
    void addChildAt(Node& child, std::size_t index);
    /// Does nothing when `child` is not one.
    virtual void removeChild(Node& child);
    void removeAllChildren();
    void removeFromParent();
    /// Puts the children that stand lower on the screen in front, keeping the order of equals.
    void sortByDepth();

    /// Takes the node off the display for good: it and all inside it stop listening and running at once.
    void retire();
    void retireChildren();

    Node* parent() const { return myParent; }
    const std::vector<Ref<Node>>& children() const { return myChildren; }
    /// Whether `node` is this one or lies anywhere inside it.
    bool contains(const Node& node) const;
    bool onStage() const;

    /// What the node and its children cover, in its own coordinates and in those of another node.
    Rect bounds() const;
    Rect boundsIn(const Node& space) const;
    /// Its size as its parent sees it, with scale and rotation.
    double width() const { return transform().apply(bounds()).width; }
    double height() const { return transform().apply(bounds()).height; }

    /// From the node's coordinates to its parent's.
    Matrix transform() const;
    Point localToGlobal(Point local = {}) const { return globalTransform().apply(local); }
    Point globalToLocal(Point global) const;

    // For the runtime.

    /// The topmost thing in this subtree that takes the pointer at a point of the parent's coordinates.
    Node* hit(Point inParent);
    /// Lists what the subtree draws: where it stands in its parent, or at another placement.
    void draw(DrawList& list, const DrawState& parentState) const { drawAt(list, parentState, transform()); }
    void drawAt(DrawList& list, const DrawState& parentState, const Matrix& placement) const;

protected:
    // What a subclass shows of its own, beneath its children.
    virtual Rect ownBounds() const { return {}; }
    virtual Node* hitOwn(Point /*local*/) { return nullptr; }
    virtual void drawOwn(DrawList& /*list*/, const DrawState& /*state*/) const {}

private:
    /// A clip is the parent of its layers without having them among its children.
    friend class Clip;

    virtual void stopSubtree();
    Matrix globalTransform() const;
    void drawContents(DrawList& list, const DrawState& state) const;

    Node* myParent = nullptr;
    std::vector<Ref<Node>> myChildren;
};
