#include "minigames/snowboard/Ski_Unit.h"

#include "runtime/Random.h"

namespace {

constexpr int LONGEST_WALK = 128;

bool apart(double start, int length, double otherStart, int otherLength) {
    return static_cast<int>(start + length) < static_cast<int>(otherStart) ||
           static_cast<int>(otherStart + otherLength) < static_cast<int>(start);
}

} // namespace

Ski_Unit::Ski_Unit(DB_Ski::Kind kind, double centreX, double top, int number)
    : type(kind), serial(number), x(centreX - DB_Ski::getUnit(kind).width / 2.0), y(top),
      myWidth(DB_Ski::getUnit(kind).width), myHeight(DB_Ski::getUnit(kind).height) {}

bool Ski_Unit::collision(const Ski_Unit& other) const {
    return !apart(y, myHeight, other.y, other.myHeight) && !apart(x, myWidth, other.x, other.myWidth);
}

void Ski_Unit::wander() {
    if (myStepsLeft == 0)
        myStepsLeft = Random::below(2 * LONGEST_WALK) - LONGEST_WALK;
    if (myStepsLeft == 0)
        return;
    myFacesLeft = myStepsLeft > 0;
    const int step = myFacesLeft ? -1 : 1;
    x += step;
    myStepsLeft += step;
}
