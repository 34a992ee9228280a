/*
 * Maps format and colour constants to display styles. While there is text on show, setFormat()
 * merely marks the format as waiting, and the next setText() applies it before the new text goes
 * in; an empty box takes it at once.
 */
#include "ui/Window_Text.h"

#include <cmath>
#include <utility>

namespace {

struct FormatRow {
    Text::Align align;
    double size;
};

using enum TextStyle::Align;
constexpr double DOUBLE_SIZE = 20;
constexpr double DOUBLE_OUTLINE = 1.6;

// Indexed by Format, so the rows must keep the order of that enum; colours follows Color in the
// same way.
constexpr FormatRow formats[] = {
    {Left, 12},           {Center, 12}, {Right, 12},  {Left, DOUBLE_SIZE}, {Center, DOUBLE_SIZE},
    {Right, DOUBLE_SIZE}, {Left, 10},   {Center, 10}, {Right, 10},         {Right, 36},
};

constexpr Rgb colours[] = {0xffffff, 0xcccccc, 0xff0000, 0x00ff00, 0xff00ff, 0x0000ff, 0x00ffff};

} // namespace

Window_Text::Window_Text(std::string_view txt, double posX, double posY, double w, double h, Format format)
    : Text(txt, std::trunc(posX), std::trunc(posY)) {
    if (w != 0 && h != 0)
        setBox(w, h);
    setFormat(format);
    // The base class already holds the text here, so setFormat() may have left the format waiting.
    applyFormat();
}

void Window_Text::setFormat(int format) {
    if (format < 0 || format >= std::ssize(formats))
        return;
    myFormat = static_cast<Format>(format);
    formatWaiting = true;
    if (text().empty())
        applyFormat();
}

void Window_Text::setText(std::string_view txt) {
    applyFormat();
    Text::setText(txt);
}

void Window_Text::applyFormat() {
    if (!std::exchange(formatWaiting, false))
        return;
    setAlign(formats[myFormat].align);
    setSize(formats[myFormat].size);
    if (formats[myFormat].size == DOUBLE_SIZE)
        setOutline(DOUBLE_OUTLINE);
}

void Window_Text::setColor(int color) {
    if (color >= 0 && color < std::ssize(colours))
        colour = colours[color];
}

void Window_Text::shrinkToFit(double room) {
    // Scales in proportion: size 20 at width 236 in a room of 118 becomes 10.
    if (textWidth() > room)
        setSize(style().size * room / textWidth());
}
