#pragma once

#include "runtime/display/DrawList.h"
#include "runtime/display/Node.h"

/// A sheet of fixed size that other nodes are stamped onto, as they look at that moment. It keeps what they drew and
/// not their pixels, so it loads nothing until it is shown and stays sharp at any scale.
class Image : public Node {
public:
    Image(double sheetWidth, double sheetHeight) : mySheet{0, 0, sheetWidth, sheetHeight} {}

    /// `placement` stands in for the source's own position, scale and rotation.
    void stamp(const Node& source, const Matrix& placement = {});
    /// Stamps a picture of the library.
    void stamp(std::string_view picture, const Matrix& placement = {});
    void clear() { myStamps.clear(); }

protected:
    Rect ownBounds() const override { return mySheet; }
    Node* hitOwn(Point local) override { return mySheet.contains(local) ? this : nullptr; }
    void drawOwn(DrawList& list, const DrawState& state) const override;

private:
    Rect mySheet;
    DrawList myStamps;
};
