/*
 * Moves a run on by one frame at a time. step() settles the two speeds first, then moves the rider
 * sideways, lets the next unit of the track appear, resolves contacts and last scrolls the units
 * up. A stop found by collide() therefore already holds back the scroll of the same frame, and
 * myHit carries it into the next frame's glide().
 */
#include "minigames/snowboard/Ski_Run.h"

#include <algorithm>

namespace {
constexpr double statXSpeed = 16;
constexpr double statXAccel = 2;
constexpr double statYSpeed = 16;
constexpr double statYAccel = 0.2;
constexpr double statYDccel = 0.05;
constexpr double COIN_BOOST = 2;

constexpr double LEFTMOST = 32;
constexpr double RIGHTMOST = DB_Ski::ROOM_WIDTH - 64;
constexpr double SPAWN_Y = DB_Ski::ROOM_HEIGHT + 64;
} // namespace

void Ski_Run::press(double x) {
    if (myDirection == NONE && x != myHero.x)
        myDirection = x > myHero.x ? RIGHT : LEFT;
}

void Ski_Run::step() {
    myHero.fly();
    for (Ski_Unit& unit : myUnits)
        if (unit.type == Ski_Unit::T_YETI)
            unit.wander();
    if (myFinished)
        return;

    if (myDirection == NONE)
        glide();
    else
        steer();
    moveSideways();
    myDistance += ySpeed / 100;
    distanceSpawn += ySpeed;
    spawnNext();
    collide();
    scroll();
}

void Ski_Run::steer() {
    const bool right = myDirection == RIGHT;
    if (right)
        myHero.animRight();
    else
        myHero.animLeft();
    xSpeed = std::clamp(xSpeed + (right ? statXAccel : -statXAccel), -statXSpeed, statXSpeed);
    ySpeed = std::max(ySpeed - statYDccel, 0.0);
}

void Ski_Run::glide() {
    myHero.animNorm();
    // Takes off at most 2 a frame without crossing zero: 5 goes to 3, 1 and 0.
    xSpeed -= std::clamp(xSpeed, -statXAccel, statXAccel);
    // Speed above 16 drains by 0.2 a frame, except in a jump, where it goes on growing. A rider
    // held by an obstacle gains none.
    if (ySpeed >= statYSpeed && !myHero.isJump())
        ySpeed = std::max(ySpeed - statYAccel, statYSpeed);
    else if (!myHit)
        ySpeed += statYAccel;
}

void Ski_Run::moveSideways() {
    // The limits are applied before the move, so x can pass one by a single frame's step until the
    // next call.
    if (myHero.x < LEFTMOST || myHero.x > RIGHTMOST) {
        myHero.x = std::clamp(myHero.x, LEFTMOST, RIGHTMOST);
        xSpeed = 0;
    }
    myHero.x += xSpeed;
}

void Ski_Run::spawnNext() {
    // At most one unit appears a frame, and surplus distance is dropped: at 16 pixels a frame,
    // entries with distance 10 or 0 simply take one frame each.
    if (myQueue.empty() || distanceSpawn < myQueue.front().distance)
        return;
    Ski_Unit& unit = myUnits.emplace_back(DB_Ski::getUnit(myQueue.front().type));
    unit.place(myQueue.front().xPos, SPAWN_Y);
    unit.serial = ++mySpawned;
    myQueue = myQueue.subspan(1);
    distanceSpawn = 0;
}

void Ski_Run::collide() {
    myHit = false;
    for (auto unit = myUnits.begin(); unit != myUnits.end();)
        unit = myHero.collision(*unit) && touch(*unit) ? myUnits.erase(unit) : unit + 1;
}

bool Ski_Run::touch(const Ski_Unit& unit) {
    if (unit.type == Ski_Unit::T_COIN) {
        ySpeed += COIN_BOOST;
        return true;
    }
    if (unit.type == Ski_Unit::T_FINISH) {
        // Like a coin, the finish is tested before the jump, so both count in mid-air too.
        myFinished = true;
    } else if (myHero.isJump()) {
        return false;
    } else if (unit.type == Ski_Unit::T_JUMP) {
        myHero.jumpHero(static_cast<int>(ySpeed));
    } else {
        ySpeed = 0;
        myHit = true;
    }
    return false;
}

void Ski_Run::scroll() {
    for (Ski_Unit& unit : myUnits)
        unit.y -= ySpeed;
    std::erase_if(myUnits, [](const Ski_Unit& unit) { return unit.y < -unit.getHeight(); });
}
