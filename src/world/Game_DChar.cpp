#include "world/Game_DChar.h"

#include "core/DB_Data.h"

#include <algorithm>
#include <cmath>

namespace {

/// Near enough for whole pixels.
constexpr double PI = 3.14;

/// What is left of a step, forward or back, once a wall `gap` ahead has stopped it.
int shorten(int step, int gap) {
    return gap < 0 ? step : std::clamp(step, -gap, gap);
}

} // namespace

void Game_DChar::goTo(int posX, int posY) {
    x = posX;
    y = posY;
    stop();
}

void Game_DChar::moveToPos(int destX, int destY) {
    const Point place = {static_cast<double>(destX), static_cast<double>(destY)};
    myDestination = isWithinAStep(place) ? position() : place;
}

bool Game_DChar::isWithinAStep(Point place) const {
    return std::abs(place.x - x) < mySpeed && std::abs(place.y - y) < mySpeed;
}

void Game_DChar::runMove(Walls walls) {
    if (bPaused)
        return;
    bRunning = myDestination != position();
    if (!bRunning || !myDestination)
        return;

    const double angle = DB_Data::calAngle(myDestination->x, myDestination->y, x, y) * PI / 180;
    const int stepX = DB_Data::round(std::cos(angle) * mySpeed);
    const int stepY = -DB_Data::round(std::sin(angle) * mySpeed);
    if (stepX != 0)
        bFacingRight = stepX > 0;
    if (stepY != 0)
        bFacingBack = stepY < 0;

    // One axis after the other, so that it slides along a wall that it meets at a slant.
    moveX(stepX, walls);
    moveY(stepY, walls);

    if (isWithinAStep(*myDestination)) {
        stop();
        bRunning = false;
    }
}

// A wall stops only what comes at it from outside, so a unit that is inside one can walk out.

void Game_DChar::moveX(int step, Walls walls) {
    const bool right = step > 0;
    for (const Game_DWall& wall : walls)
        if (getSTop() < wall.getSBottom() && getSBottom() > wall.getSTop())
            step = shorten(step, right ? wall.getSLeft() - getSRight() : getSLeft() - wall.getSRight());
    x += step;
}

void Game_DChar::moveY(int step, Walls walls) {
    const bool down = step > 0;
    for (const Game_DWall& wall : walls)
        if (getSLeft() < wall.getSRight() && getSRight() > wall.getSLeft())
            step = shorten(step, down ? wall.getSTop() - getSBottom() : getSTop() - wall.getSBottom());
    y += step;
}

std::string_view Game_DChar::getLabel() const {
    static constexpr std::string_view labels[2][2][2] = {
        {{"standfl", "standfr"}, {"standbl", "standbr"}},
        {{"runfl", "runfr"}, {"runbl", "runbr"}},
    };
    return labels[bRunning][bFacingBack][bFacingRight];
}
