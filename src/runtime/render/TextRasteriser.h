#pragma once

#include "runtime/render/Bitmap.h"
#include "runtime/text/Font.h"

#include <map>
#include <tuple>

struct TextLayout;

/// Turns laid-out text into white letters on a dark outline, at the scale at which they are shown.
class TextRasteriser {
public:
    /// The bitmap's corner lies at the corner of the layout's `drawn`.
    Bitmap rasterise(const TextLayout& layout, double scale);

private:
    struct Glyph {
        GlyphMask letter;
        GlyphMask outline;
    };

    const Glyph& glyph(char32_t character, double size, double outline);

    std::map<std::tuple<char32_t, double, double>, Glyph> myGlyphs;
};
