#pragma once

#include "runtime/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TextStyle {
    enum class Align { Left, Center, Right };

    double size = 12;
    double outline = 1.4;
    Align align = Align::Left;
    bool wrap = false;
    double width = 0; ///< of a fixed box; 0 for one that fits itself
    double height = 0;
    int shownCharacters = -1;
};

/// Where each letter of a text stands. It is worked out in logical pixels, so it is the same at every window size.
struct TextLayout {
    /// The room between a box's edge and its text.
    static constexpr double GUTTER = 2;

    struct Glyph {
        char32_t character;
        Point pen; ///< on the baseline
    };

    TextLayout(std::string_view text, const TextStyle& textStyle);

    std::uint64_t serial; ///< names its rendering in the bitmap cache
    TextStyle style;
    std::string shown;
    std::vector<Glyph> glyphs;
    Rect box;
    Rect ink;   ///< around all the lines, shown or not
    Rect drawn; ///< what the shown glyphs and their outline may touch
    Point end;  ///< the top of the place where the next character would go
    int lineCount = 0;
    bool overflows = false;
};
