/*
 * Places units by their centre, tests their boxes for overlap and walks a yeti one pixel a frame.
 */
#include "minigames/snowboard/Ski_Unit.h"

#include "runtime/Random.h"

namespace {
constexpr int LONGEST_WALK = 128;
}

void Ski_Unit::place(double centreX, double top) {
    x = centreX - getWidth() / 2.0;
    y = top;
}

bool Ski_Unit::collision(const Ski_Unit& other) const {
    return getSTop() <= other.getSBottom() && other.getSTop() <= getSBottom() && getSLeft() <= other.getSRight() &&
           other.getSLeft() <= getSRight();
}

void Ski_Unit::wander() {
    if (myStepsLeft == 0)
        myStepsLeft = Random::below(2 * LONGEST_WALK) - LONGEST_WALK;
    if (myStepsLeft == 0)
        return;
    // The count moves toward zero from either side: 3 gives three steps left, -3 three steps
    // right.
    myFacesLeft = myStepsLeft > 0;
    const int step = myFacesLeft ? -1 : 1;
    x += step;
    myStepsLeft += step;
}
