#pragma once

#include "runtime/render/Bitmap.h"
#include "runtime/render/Canvas.h"

#include <vector>

/// Draws with the processor, into pixels that someone else owns. SDL's software renderer snaps to whole pixels and
/// cannot tint or fade a sheet, so this one does the filtering and blending itself.
class SoftwareCanvas : public Canvas {
public:
    /// `stride` counts pixels.
    SoftwareCanvas(std::uint32_t* pixels, int width, int height, int stride);
    explicit SoftwareCanvas(Bitmap& target)
        : SoftwareCanvas(target.row(0), target.width(), target.height(), target.width()) {}

    void draw(const Bitmap& bitmap, const Matrix& placement, const Look& look, const PixelRect& clip) override;
    void beginSheet(const PixelRect& area) override;
    void endSheet(double alpha) override;

private:
    struct Target {
        std::uint32_t* pixels;
        int stride;
        PixelRect area;
    };

    std::vector<Target> myTargets; ///< the canvas itself, then the open sheets
    std::vector<Bitmap> mySheets;
    std::vector<std::uint32_t> myRow;
};
