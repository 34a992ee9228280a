#pragma once

#include "runtime/render/Bitmap.h"
#include "runtime/render/Blit.h"

#include <vector>

/// Draws with the processor. It notes what is asked of it and then paints band by band, which keeps the pixels in
/// the processor's cache from one picture to the next and lets several cores share a large change.
class SoftwareCanvas : public Canvas {
public:
    explicit SoftwareCanvas(const PixelView& target) : myTarget(target) {}
    explicit SoftwareCanvas(Bitmap& target)
        : myTarget{target.row(0), target.width(), {0, 0, target.width(), target.height()}} {}

    void draw(const Bitmap& bitmap, const Matrix& placement, const Look& look, const PixelRect& clip) override;
    void beginSheet(const PixelRect& area) override;
    void endSheet(double alpha) override;
    void finish() override;

private:
    struct Step {
        enum class Kind { Draw, BeginSheet, EndSheet };

        Kind kind;
        PixelRect area;
        const Bitmap* bitmap = nullptr;
        Matrix placement;
        Look look;
    };

    void paintBand(const PixelRect& band) const;

    PixelView myTarget;
    std::vector<Step> mySteps;
    Rect myTouched;
};
