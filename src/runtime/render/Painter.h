#pragma once

#include "runtime/render/BitmapCache.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/DecodingAhead.h"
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

    /// Begins to decode, on threads of their own, the pictures that the list holds beneath a curtain, so that they are
    /// ready when it opens. Called for every frame, drawn or not; it leaves what paint() shows as it was.
    void prefetch(const DrawList& list);
    /// Whether pictures are still being decoded ahead.
    bool decodingAhead() const { return myAhead.busy(); }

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
    /// Decodes a picture at its full size, or takes it from what was decoded ahead.
    Bitmap decode(const PictureAsset& asset);
    /// Puts what was decoded ahead and is done into the cache.
    void collectAhead();

    BitmapCache myPictures;
    BitmapCache myTexts;
    TextRasteriser myTextRasteriser;
    Bitmap myFill{1, 1};
    Bitmap myStroke;
    std::vector<const PictureAsset*> myStartedAhead; ///< of the pictures that are hidden now
    DecodingAhead myAhead;                           ///< last, so that its threads are done before the rest goes
};
