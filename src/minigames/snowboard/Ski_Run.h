#pragma once

#include "minigames/snowboard/Ski_Hero.h"
#include "minigames/snowboard/Ski_Level.h"

#include <span>
#include <vector>

/// One run down a track, frame by frame. Speeds are in pixels a frame.
class Ski_Run {
public:
    enum Direction : int { LEFT = -1, NONE = 0, RIGHT = 1 };

    /// The track has to outlive the run.
    explicit Ski_Run(std::span<const Ski_Spawn> track) : myQueue(track) {}

    /// Steers toward the side of the rider on which `x` lies, until release().
    void press(double x);
    void release() { myDirection = NONE; }
    Direction direction() const { return myDirection; }

    /// After the finish only the yetis and a jump go on.
    void step();
    bool finished() const { return myFinished; }

    const Ski_Hero& hero() const { return myHero; }
    /// In the order in which they appeared.
    const std::vector<Ski_Unit>& units() const { return myUnits; }
    double speed() const { return ySpeed; }
    /// In hundreds of pixels.
    double distance() const { return myDistance; }
    /// Whether a tree or a yeti is in the way.
    bool stopped() const { return myHit; }

private:
    void steer();
    void glide();
    void moveSideways();
    void spawnNext();
    void collide();
    /// Answers whether the unit is used up.
    bool touch(const Ski_Unit& unit);
    void scroll();

    std::span<const Ski_Spawn> myQueue;
    Ski_Hero myHero;
    std::vector<Ski_Unit> myUnits;
    Direction myDirection = NONE;
    double xSpeed = 0;
    double ySpeed = 0;
    double myDistance = 0;
    double distanceSpawn = 0;
    int mySpawned = 0;
    bool myHit = false;
    bool myFinished = false;
};
