/*
 * Keeps a list of pieces, each an area with a placement matrix, and measures, hits and draws them
 * all through that pair. Rectangles have the identity placement, while a line is a flat rectangle
 * turned into position.
 */
#include "runtime/display/Shape.h"

#include "runtime/display/DrawList.h"

void Shape::fill(const Rect& area, Rgb fillColour, double opacity) {
    myPieces.push_back({false, {}, area, fillColour, opacity});
}

void Shape::line(Point from, Point to, double thickness, Rgb lineColour, double opacity) {
    const Point way = to - from;
    const double length = std::hypot(way.x, way.y);
    if (length == 0)
        return;
    // The matrix turns the x axis along the line and moves the origin to its start. From (10, 10)
    // to (13, 14) the length is 5 and the axis (0.6, 0.8), so the area runs from 0 to 5 along it,
    // half the thickness on either side.
    const Matrix along = {way.x / length, way.y / length, -way.y / length, way.x / length, from.x, from.y};
    myPieces.push_back({true, along, {0, -thickness / 2, length, thickness}, lineColour, opacity});
}

Rect Shape::ownBounds() const {
    Rect all;
    for (const Piece& piece : myPieces)
        all = all.united(piece.placement.apply(piece.area));
    return all;
}

Node* Shape::hitOwn(Point local) {
    for (const Piece& piece : myPieces)
        if (piece.area.contains(piece.placement.inverse().apply(local)))
            return this;
    return nullptr;
}

void Shape::drawOwn(DrawList& list, const DrawState& state) const {
    for (const Piece& piece : myPieces)
        list.add({.kind = piece.isLine ? DrawCommand::Kind::Stroke : DrawCommand::Kind::Fill,
                  .state = state.enter(piece.placement, {.alpha = piece.opacity, .colour = piece.colour}),
                  .area = piece.area});
}
