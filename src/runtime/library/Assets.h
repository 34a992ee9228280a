#pragma once

#include "runtime/Ease.h"
#include "runtime/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the bake knows about each asset, and all that the game knows until it draws or plays one.
// Lengths are logical pixels, measured from the asset's origin. Files are named relative to the library's folder.

/// Where a picture takes the pointer: a coarse grid over its drawn rectangle.
struct HitMask {
    static constexpr int CELL = 4;

    int columns = 0;
    std::vector<bool> cells; ///< row by row; empty when all of the rectangle is drawn on
};

struct PictureAsset {
    std::string name;
    std::string file; ///< PNG with straight alpha, or JPEG when opaque; empty when nothing is drawn
    Rect drawn;       ///< what the file's pixels cover
    Rect box;         ///< what the game measures as its width and height
    int pixelWidth = 0;
    int pixelHeight = 0;
    bool opaque = false;
    HitMask hitMask;
};

/// How a layer stands on one frame. It is scaled, then rotated about its pivot, then moved by x and y.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< degrees, clockwise
    double alpha = 1;
    double tint = 0;   ///< how far the layer's colours are drawn toward its tint colour
    double reveal = 1; ///< the share of its width that shows, from the left
};

struct Keyframe {
    int frame = 1;
    Pose pose;
    Ease ease = Ease::None; ///< of the way from the keyframe before
};

struct LayerAsset {
    enum class Kind { Picture, Clip, Text, Fill };
    enum class Align { Left, Center, Right };

    Kind kind = Kind::Picture;
    std::string shows; ///< the picture's or the clip's name, or the text itself
    std::string name;  ///< what code calls this child; mostly empty
    int firstFrame = 1;
    int lastFrame = 1;
    Point pivot;
    Rgb colour = 0xffffff; ///< of a text or a fill; a picture or a clip is multiplied by it
    Rgb tintColour = 0xffffff;
    bool additive = false;
    Rect area;       ///< of a fill; for a text, the box it is aligned and wrapped in
    double size = 0; ///< of a text
    Align align = Align::Left;
    std::vector<Keyframe> keys; ///< by frame, at least one; the first and the last hold outside their span
};

struct FrameAction {
    enum class Kind {
        Stop,
        Jump,     ///< plays on from one of `frames`, drawn at random when there are several
        JumpStop, ///< the same, but stops there
        Sound,
        Remove, ///< stops, and leaves its parent
    };

    int frame = 1;
    Kind kind = Kind::Stop;
    std::vector<int> frames;
    std::string sound;
};

struct FrameLabel {
    std::string name;
    int frame = 1;
};

struct ClipAsset {
    std::string name;
    int frameCount = 1;
    std::optional<Rect> box;  ///< what the game measures; without it, whatever the current frame shows
    std::optional<Rect> mask; ///< nothing shows outside it
    bool pointer = true;      ///< false when the pointer passes through
    std::vector<FrameLabel> labels;
    std::vector<FrameAction> actions; ///< by frame, and within a frame in the order they run
    std::vector<LayerAsset> layers;   ///< back to front
};

struct SoundAsset {
    enum class Kind { Music, Effect, Voice };

    std::string name;
    std::string file;
    Kind kind = Kind::Effect;
    double milliseconds = 0;
};

/// A file that the game reads for itself: a story script, or the font.
struct FileAsset {
    std::string name;
    std::string file;
    std::vector<std::string> references; ///< the names of the assets that it asks for
};
