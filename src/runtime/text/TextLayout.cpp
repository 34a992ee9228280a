/*
 * Works out where the letters of a text stand, all in the constructor. The text is decoded, each
 * character gets its advance, and breakLines() cuts the characters into lines by those advances.
 * Only then can the box be sized and the lines aligned, since a box that fits itself takes its
 * width from the widest line. Characters that are not shown yet count in all of this, so a text
 * revealed bit by bit does not shift.
 */
#include "runtime/text/TextLayout.h"

#include "runtime/text/Font.h"
#include "runtime/text/Utf8.h"

#include <limits>

namespace {

constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

struct Line {
    std::size_t begin;
    std::size_t end;
    double width;
};

// The last character is paired with the string's terminating null, which may be read at index
// size(). Line breaks keep an advance of 0.
std::vector<double> measure(const std::u32string& characters, const TextStyle& style) {
    std::vector<double> advances(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (characters[i] != U'\n')
            advances[i] = style.size * Font::get().advance(characters[i], characters[i + 1]);
    return advances;
}

/// Breaks at line breaks, else at the last space that fits, else inside the word.
std::vector<Line> breakLines(const std::u32string& characters, const std::vector<double>& advances, double room) {
    std::vector<Line> lines;
    // The `<=` gives an empty text one empty line, and a text that ends in a line break an empty
    // last line. So the result is never empty.
    for (std::size_t begin = 0; begin <= characters.size();) {
        Line line = {begin, begin, 0};
        Line atSpace = line;
        bool insideWord = false;
        for (; line.end < characters.size() && characters[line.end] != U'\n'; ++line.end) {
            // A space is never the character that breaks a line, so spaces may hang over the edge.
            // With advances of 1 and room for 3, "ab cd" notes the space at 2, finds no room for
            // the c and goes back to "ab".
            if (characters[line.end] == U' ') {
                atSpace = line;
            } else if (line.width + advances[line.end] > room && line.end > begin) {
                // No space since the line's start, or just one at its very start, means that the
                // word itself must be cut. Going back to `atSpace` would then give an empty line.
                insideWord = atSpace.end == begin;
                line = insideWord ? line : atSpace;
                break;
            }
            line.width += advances[line.end];
        }
        lines.push_back(line);
        // A space or line break that ends a line is skipped, but a cut word goes on with the very
        // character that did not fit. The check for `line.end > begin` above means that even a cut
        // line takes one character, so the loop always moves on.
        begin = insideWord ? line.end : line.end + 1;
    }
    return lines;
}

std::uint64_t nextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& textStyle) : serial(nextSerial()), style(textStyle) {
    const std::u32string characters = decodeUtf8(text);
    const std::vector<double> advances = measure(characters, style);
    const bool fixed = style.width > 0;
    const std::vector<Line> lines =
        breakLines(characters, advances, fixed && style.wrap ? style.width - 2 * GUTTER : UNBOUNDED);
    // A count of -1 turns into the largest std::size_t, so the minimum is the whole text.
    const std::size_t shownCount = std::min<std::size_t>(style.shownCharacters, characters.size());
    shown = encodeUtf8(std::u32string_view(characters).substr(0, shownCount));
    lineCount = static_cast<int>(lines.size());

    const double lineHeight = style.size * Font::LINE_HEIGHT;
    const double widest = std::ranges::max(lines, {}, &Line::width).width;
    box.width = fixed ? style.width : widest + 2 * GUTTER;
    box.height = fixed && style.height > 0 ? style.height : lineCount * lineHeight + 2 * GUTTER;
    // Relies on Align counting 0, 1, 2 from left to right. In a box 100 wide, a line of 60 has 36
    // to spare and starts at 2, 20 or 38. A line of 98 is 2 too long for the gutters and starts at
    // 1, and from 100 on lines start at 0.
    const auto leftOf = [&](double width) {
        const double spare = box.width - 2 * GUTTER - width;
        // A line that is too long gives up the gutters before it loses its end.
        return std::max(0.0,
                        GUTTER + std::min(spare / 2, 0.0) + std::max(spare, 0.0) * static_cast<int>(style.align) / 2);
    };
    ink = {leftOf(widest), GUTTER, widest, lineCount * lineHeight};
    overflows = widest > box.width;

    double top = GUTTER;
    for (const Line& line : lines) {
        Point pen = {leftOf(line.width), top + style.size * Font::ASCENT};
        // The first line always shows, however low the box.
        if (line.begin > 0 && pen.y > box.height + GUTTER) {
            // Hidden lines count as overflow only if they hold characters, so trailing line breaks
            // do not.
            overflows = overflows || line.end > line.begin;
            // `top` stays where it is, so the lines that follow fail the same test and `end` keeps
            // to the last line that was laid.
            continue;
        }
        const double left = pen.x;
        // The pen moves on over spaces and past the box's edge too, although neither leaves a
        // glyph.
        for (std::size_t i = line.begin; i < std::min(line.end, shownCount); pen.x += advances[i++])
            if (characters[i] != U' ' && pen.x < box.width)
                glyphs.push_back({characters[i], pen});
        // Room for the outline and for letters that reach beyond their advance: 1.4 + 12 / 8 = 2.9
        // for the default style.
        const double reach = style.outline + style.size / 8;
        if (pen.x > left)
            drawn = drawn.united(
                {left - reach, top - reach, std::min(pen.x, box.width) - left + 2 * reach, lineHeight + 2 * reach});
        end = {pen.x, top};
        top += lineHeight;
    }
}
