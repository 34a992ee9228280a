#pragma once

#include <string_view>

/// Something on the slope. Its position is the top-left corner of its box.
class Ski_Unit {
public:
    /// What it does to a rider who touches it.
    enum Type : int { T_HERO, T_WALL, T_HOLE, T_JUMP, T_COIN, T_YETI, T_FINISH };

    Ski_Unit(Type unitType, std::string_view clip, int width, int height)
        : type(unitType), mc(clip), myWidth(width), myHeight(height) {}

    void place(double centreX, double top);

    int getWidth() const { return myWidth; }
    int getHeight() const { return myHeight; }
    // The edges of its box, in whole pixels.
    int getSLeft() const { return static_cast<int>(x); }
    int getSRight() const { return static_cast<int>(x + myWidth); }
    int getSTop() const { return static_cast<int>(y); }
    int getSBottom() const { return static_cast<int>(y + myHeight); }
    /// Boxes that only touch collide too.
    bool collision(const Ski_Unit& other) const;

    /// One frame of a yeti's aimless walk.
    void wander();
    bool facesLeft() const { return myFacesLeft; }

    Type type;
    /// The name of its clip.
    std::string_view mc;
    int serial = 0;
    double x = 0;
    double y = 0;

private:
    int myWidth;
    int myHeight;
    /// Negative while it walks to the right.
    int myStepsLeft = 0;
    bool myFacesLeft = false;
};
