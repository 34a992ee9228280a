#pragma once

#include "runtime/Geometry.h"

#include <string_view>

/// Something that stands in a dungeon room: a collision box, in whole pixels from its top-left corner, and the name
/// of the clip that shows it.
class Game_DUnit {
public:
    /// The name is not copied: pass a literal. An empty one shows nothing.
    Game_DUnit(std::string_view clip, int width, int height) : myClip(clip), myWidth(width), myHeight(height) {}

    int x = 0;
    int y = 0;

    Point position() const { return {static_cast<double>(x), static_cast<double>(y)}; }

    std::string_view mc() const { return myClip; }
    /// Where the clip stands inside the box.
    Point getPos() const { return myClipPos; }
    void setPos(Point inBox) { myClipPos = inBox; }

    int getWidth() const { return myWidth; }
    int getHeight() const { return myHeight; }
    void setWH(int width, int height) {
        myWidth = width;
        myHeight = height;
    }

    int getSLeft() const { return x; }
    int getSRight() const { return x + myWidth; }
    int getSTop() const { return y; }
    int getSBottom() const { return y + myHeight; }

    /// Whether the boxes touch. Edges that meet count.
    bool collision(const Game_DUnit& other) const;
    /// From corner to corner.
    int calDistance(const Game_DUnit& other) const;

    /// Snaps a coordinate down to the grid.
    static int pointToGrid(double pixels);

private:
    std::string_view myClip;
    Point myClipPos;
    int myWidth;
    int myHeight;
};
