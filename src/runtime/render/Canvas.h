#pragma once

#include "runtime/display/DrawList.h"

class Bitmap;

/// A rectangle of whole device pixels; right and bottom lie just outside it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The pixels whose centres lie in `rect`, so that rectangles that touch neither overlap nor leave a gap.
    static PixelRect inside(const Rect& rect) {
        const auto edge = [](double at) { return static_cast<int>(std::ceil(std::clamp(at, -1e8, 1e8) - 0.5)); };
        return {edge(rect.x), edge(rect.y), edge(rect.right()), edge(rect.bottom())};
    }

    Rect toRect() const { return {1.0 * left, 1.0 * top, 1.0 * width(), 1.0 * height()}; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return left >= right || top >= bottom; }
    PixelRect grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    PixelRect intersected(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// Something to draw bitmaps on: the GPU's frame, or memory.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// `placement` goes from the bitmap's pixels to the device's.
    virtual void draw(const Bitmap& bitmap, const Matrix& placement, const Look& look, const PixelRect& clip) = 0;

    /// What is drawn between these two is gathered on a clear sheet, which is then laid down as one. They nest.
    virtual void beginSheet(const PixelRect& area) = 0;
    virtual void endSheet(double alpha) = 0;

    /// A canvas may put its work off until this is called; the bitmaps must last until then.
    virtual void finish() {}
};
