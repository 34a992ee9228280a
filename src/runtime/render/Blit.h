#pragma once

#include "runtime/render/Canvas.h"

/// Pixels that someone else owns. `pixels` is the top-left one of `area`, and `stride` counts pixels.
struct PixelView {
    std::uint32_t* pixels;
    int stride;
    PixelRect area;

    std::uint32_t* at(int x, int y) const { return pixels + (y - area.top) * stride + (x - area.left); }
};

/// Lays a bitmap on an area that lies within both its own extent and the target, filtered and blended.
/// SDL's own blits snap to whole pixels and cannot tint.
void blit(const Bitmap& bitmap, const Matrix& placement, const Look& look, const PixelRect& area,
          const PixelView& target);
