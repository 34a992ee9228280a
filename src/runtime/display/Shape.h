#pragma once

#include "runtime/display/Node.h"

#include <vector>

/// Plain rectangles and straight lines. A rectangle takes the pointer even when clear, which makes a hit area or a
/// modal cover: `add<Shape>(Stage::SCREEN, 0x000000, 0)`.
class Shape : public Node {
public:
    Shape() = default;
    Shape(const Rect& area, Rgb fillColour, double opacity = 1) { fill(area, fillColour, opacity); }

    void fill(const Rect& area, Rgb fillColour, double opacity = 1);
    void line(Point from, Point to, double thickness, Rgb lineColour, double opacity = 1);
    void clear() { myPieces.clear(); }

protected:
    Rect ownBounds() const override;
    Node* hitOwn(Point local) override;
    void drawOwn(DrawList& list, const DrawState& state) const override;

private:
    struct Piece {
        bool isLine;
        Matrix placement;
        Rect area;
        Rgb colour;
        double opacity;
    };

    std::vector<Piece> myPieces;
};
