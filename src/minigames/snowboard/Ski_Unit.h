#pragma once

#include "minigames/snowboard/DB_Ski.h"

/// Something on the slope. Its position is the top-left corner of its box.
class Ski_Unit {
public:
    Ski_Unit(DB_Ski::Kind kind, double centreX, double top, int number = 0);

    int getWidth() const { return myWidth; }
    int getHeight() const { return myHeight; }
    /// In whole pixels; boxes that only touch collide too.
    bool collision(const Ski_Unit& other) const;

    /// One frame of a yeti's aimless walk.
    void wander();
    bool facesLeft() const { return myFacesLeft; }

    DB_Ski::Kind type;
    int serial;
    double x;
    double y;

private:
    int myWidth;
    int myHeight;
    /// Negative while it walks to the right.
    int myStepsLeft = 0;
    bool myFacesLeft = false;
};
