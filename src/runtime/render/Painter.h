#pragma once

#include "runtime/render/BitmapCache.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/TextRasteriser.h"

#include <span>

/// Paints a draw list on a canvas, loading pictures and setting texts as they are needed.
class Painter {
public:
    /// How many device pixels beyond its extent a command may touch, through snapping and soft edges.
    static constexpr int BLEED = 3;

    Painter();

    /// `view` goes from the list's coordinates to the canvas's. Only `area` is touched, and all of it is painted.
    void paint(const DrawList& list, Canvas& canvas, const Matrix& view, const PixelRect& area);

    /// The list on black, as a picture of `size` logical pixels at `scale`.
    Bitmap photograph(const DrawList& list, Point size, double scale);

private:
    struct Frame {
        Canvas& canvas;
        Matrix view;
        PixelRect area;
    };

    /// Decodes the pictures that a list needs and the cache lacks, on several cores.
    void preload(const DrawList& list, const Matrix& view);
    void paint(std::span<const DrawCommand> commands, const Frame& frame);
    void paint(const DrawCommand& command, const Frame& frame, const PixelRect& clip);
    void paintText(const DrawCommand& command, const Frame& frame, const PixelRect& clip);
    const Bitmap& picture(const PictureAsset& asset, int halvings);

    BitmapCache myPictures;
    BitmapCache myTexts;
    TextRasteriser myTextRasteriser;
    Bitmap myFill{1, 1};
    Bitmap myStroke;
};
