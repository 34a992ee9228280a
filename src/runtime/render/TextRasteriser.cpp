/*
 * Draws a laid-out text into a bitmap of its own by stamping a coverage mask for each letter, in
 * two rounds: the dark outlines, then the white letters. The letter's mask comes from the font and
 * the outline's is grown from it, so both are placed from the same pen and stay aligned after
 * rounding. Finished pairs are kept in a map keyed by character, size and outline width in bitmap
 * pixels, so a new scale makes new entries.
 */
#include "runtime/render/TextRasteriser.h"

#include "runtime/render/Pixel.h"
#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t OUTLINE_COLOUR = 0xff0e0819;
constexpr std::uint32_t LETTER_COLOUR = 0xffffffff;
// Resizing the window or a text that grows leaves glyphs of many sizes behind.
constexpr std::size_t MAX_GLYPHS = 2048;

/// The letter, grown by `radius` all round.
GlyphMask grown(const GlyphMask& letter, double radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    std::vector<int> pen;
    // The pen is a disc with a soft rim: its value falls by 255 a pixel from the middle and drops
    // below zero outside the radius. For a radius of 1.4 it holds 357 in the middle, 102 one pixel
    // away and -153 two pixels away, so a letter pixel of 255 leaves 255, 255 and 102 there.
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            pen.push_back(static_cast<int>(255 * (radius - std::hypot(x, y))));

    // The mask starts `reach` earlier on both axes. A pen whose corner is laid at (x, y) of the
    // mask therefore has its middle on the letter's own pixel.
    GlyphMask mask = {letter.left - reach, letter.top - reach, letter.width + 2 * reach, letter.height + 2 * reach};
    mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
    for (int y = 0; y < letter.height; ++y) {
        for (int x = 0; x < letter.width; ++x) {
            // A partly covered pixel has the letter's edge that much further in.
            const int coverage = letter.coverage[y * letter.width + x];
            // An uncovered pixel must not lay the pen at all, because the middle of the pen is
            // above zero by itself and would leave a mark.
            for (int row = 0; row < side && coverage > 0; ++row) {
                std::uint8_t* out = &mask.coverage[(y + row) * mask.width + x];
                for (int column = 0; column < side; ++column)
                    out[column] = std::max<int>(out[column], std::min(pen[row * side + column] + coverage, 255));
            }
        }
    }
    return mask;
}

void stamp(Bitmap& bitmap, const GlyphMask& mask, Point pen, std::uint32_t colour) {
    const int left = static_cast<int>(std::lround(pen.x)) + mask.left;
    const int top = static_cast<int>(std::lround(pen.y)) + mask.top;
    // Both loops are clipped to the bitmap. With a `left` of -3 the columns start at 3, which
    // lands on column 0.
    for (int y = std::max(0, -top); y < std::min(mask.height, bitmap.height() - top); ++y) {
        std::uint32_t* out = bitmap.row(top + y);
        for (int x = std::max(0, -left); x < std::min(mask.width, bitmap.width() - left); ++x)
            if (const std::uint32_t coverage = mask.coverage[y * mask.width + x])
                out[left + x] = Pixel::mixed(out[left + x], colour, Pixel::weightOf(coverage));
    }
}

} // namespace

Bitmap TextRasteriser::rasterise(const TextLayout& layout, double scale) {
    // This is the one place where glyphs are dropped, before the loop below takes references to
    // them. A single call may run past the limit; the next one then clears the map.
    if (myGlyphs.size() > MAX_GLYPHS)
        myGlyphs.clear();
    const Rect& drawn = layout.drawn;
    Bitmap bitmap(static_cast<int>(std::ceil(drawn.width * scale)), static_cast<int>(std::ceil(drawn.height * scale)));
    // All the outlines first, so that none cuts into the letter before it.
    for (const bool outlines : {true, false}) {
        for (const auto& [character, pen] : layout.glyphs) {
            const Glyph& shapes = glyph(character, layout.style.size * scale, layout.style.outline * scale);
            stamp(bitmap, outlines ? shapes.outline : shapes.letter,
                  {(pen.x - drawn.x) * scale, (pen.y - drawn.y) * scale}, outlines ? OUTLINE_COLOUR : LETTER_COLOUR);
        }
    }
    return bitmap;
}

const TextRasteriser::Glyph& TextRasteriser::glyph(char32_t character, double size, double outline) {
    // References into a std::map survive later insertions, so what is returned here holds until
    // the map is cleared. Without an outline that mask keeps its size of zero, and stamp() draws
    // nothing for it.
    const auto [entry, isNew] = myGlyphs.try_emplace({character, size, outline});
    if (isNew) {
        entry->second.letter = Font::get().rasterise(character, size);
        if (outline > 0)
            entry->second.outline = grown(entry->second.letter, outline);
    }
    return entry->second;
}
