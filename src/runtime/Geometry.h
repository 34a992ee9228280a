/*
 * Plain value types for colours, points and rectangles, with y growing downward. A rectangle whose
 * width or height is zero or negative counts as empty, and intersects() and united() rest on that.
 */
#pragma once

#include <algorithm>
#include <cstdint>

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend bool operator==(Point, Point) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The left and top edges are in, the right and bottom ones out, so a point on the seam between
    // two neighbours belongs to just one.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool encloses(const Rect& r) const {
        return r.x >= x && r.right() <= right() && r.y >= y && r.bottom() <= bottom();
    }
    bool intersects(const Rect& other) const { return !intersected(other).empty(); }

    // Rectangles that lie apart give a negative size: 0 to 10 and 20 to 30 give left 20 and width
    // -10, which empty() catches.
    Rect intersected(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }

    /// The smallest rectangle around both; an empty one adds nothing.
    Rect united(const Rect& other) const {
        // Without this, an empty rectangle at 0, 0 would stretch one at 50, 50 back to the origin.
        if (empty() || other.empty())
            return empty() ? other : *this;
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};
