#pragma once

#include "world/Game_DWall.h"

#include <optional>
#include <span>

/// A unit that walks toward a destination, a step a frame. Walls stop it and other units do not.
class Game_DChar : public Game_DUnit {
public:
    using Walls = std::span<const Game_DWall>;
    using Game_DUnit::Game_DUnit;

    int getSpeed() const { return mySpeed; }
    void setSpeed(int pixelsPerFrame) { mySpeed = pixelsPerFrame; }
    bool isUnitPaused() const { return bPaused; }
    void unitPause(bool paused) { bPaused = paused; }

    /// Puts the unit there at once, standing.
    void goTo(int posX, int posY);
    /// A place less than a step away is not worth walking to.
    void moveToPos(int destX, int destY);
    /// None until it has been placed or sent somewhere. Until then it runs on the spot, as bosses do.
    const std::optional<Point>& destination() const { return myDestination; }

    /// One frame's step.
    void runMove(Walls walls);

    /// The label that its clip should be playing, such as "runfl" for running to the front and left.
    std::string_view getLabel() const;

protected:
    void stop() { myDestination = position(); }

private:
    bool isWithinAStep(Point place) const;
    void moveX(int step, Walls walls);
    void moveY(int step, Walls walls);

    std::optional<Point> myDestination;
    int mySpeed = 0;
    bool bPaused = false;
    bool bRunning = false;
    bool bFacingRight = false;
    bool bFacingBack = false;
};
