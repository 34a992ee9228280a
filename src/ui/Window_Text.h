#pragma once

#include "runtime/display/Text.h"

/// The game's one text box: white and outlined, in a closed set of formats and colours.
class Window_Text : public Text {
public:
    enum Format : int {
        LEFT,
        CENTER,
        RIGHT,
        DOUBLE,
        DOUBLECENTER,
        DOUBLERIGHT,
        SMALLLEFT,
        SMALLCENTER,
        SMALLRIGHT,
        QUADRIGHT,
    };

    enum Color : int { WHITE, GRAY, HPLOSS, HPGAIN, MPLOSS, MPGAIN, BUFF };

    /// With both a width and a height the box is fixed; otherwise it fits itself to its text.
    explicit Window_Text(std::string_view txt = {}, double posX = 0, double posY = 0, double w = 0, double h = 0,
                         Format format = LEFT);
    Window_Text(std::string_view txt, double posX, double posY, Format format)
        : Window_Text(txt, posX, posY, 0, 0, format) {}
    Window_Text(std::string_view txt, const Rect& box, Format format = LEFT)
        : Window_Text(txt, box.x, box.y, box.width, box.height, format) {}

    /// These two ignore a value that is none of the constants. Any other colour goes straight into `colour`.
    /// A format is for the text set after it: what is shown keeps its look until the text is set again.
    void setFormat(int format);
    void setColor(int color);

    void setText(std::string_view txt) override;

    /// Makes the letters smaller, if need be, until the present text is no wider than this.
    void shrinkToFit(double room);
    /// Moves a fixed box down until its present lines stand in the middle of where it was.
    void centreVertically() { y += (style().height - textHeight()) / 2 - TextLayout::GUTTER; }

private:
    void applyFormat();

    Format myFormat = LEFT;
    bool formatWaiting = false;
};
