#pragma once

#include "runtime/Object.h"
#include "runtime/display/Stage.h"

#include <cmath>
#include <optional>

/// Knows the second half of a double click, for where the first half puts something weighty under the pointer.
class Double_Click {
public:
    /// A click has just changed what is on the screen.
    void begin() {
        myPlace = stage().pointer();
        myTime = gameTime();
    }

    /// Whether the click being handled comes hard on that one's heels, in the same place.
    bool isSecondHalf() const {
        if (!myPlace || gameTime() - myTime > MILLISECONDS)
            return false;
        const Point moved = stage().pointer() - *myPlace;
        return std::hypot(moved.x, moved.y) <= PIXELS;
    }

private:
    static constexpr double MILLISECONDS = 400;
    static constexpr double PIXELS = 4;

    std::optional<Point> myPlace;
    double myTime = 0;
};
