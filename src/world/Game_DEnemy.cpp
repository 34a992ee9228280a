/*
 * Runs an enemy's behaviour one frame at a time. Sighting the hero stops it and starts a
 * countdown; at zero it either gives chase or forgets him. Losing him in a chase starts the same
 * countdown again, so the enemy may resume the chase or go back to wandering.
 */
#include "world/Game_DEnemy.h"

#include "core/DB_Data.h"
#include "core/Game_System.h"
#include "runtime/Random.h"
#include "world/Game_DHero.h"

namespace {
/// An enemy that has chased the hero out through a gate may have no place in reach that lies inside the room.
constexpr int MAX_WANDER_TRIES = 100;
} // namespace

Game_DEnemy::Emote Game_DEnemy::update(const Game_DHero& hero, Walls walls) {
    runMove(walls);
    if (!myGait.moving)
        return Emote::None;

    // This test comes first because chaseCounter stays at 0 throughout a chase and would otherwise
    // lead to decide again.
    if (bChasing)
        chase(hero);
    else if (chaseCounter == NOT_ALERTED)
        return wander(hero);
    else if (chaseCounter == 0)
        return decide(hero);
    else if (!isUnitPaused())
        --chaseCounter;
    return Emote::None;
}

Game_DEnemy::Emote Game_DEnemy::wander(const Game_DHero& hero) {
    if (moveCounter <= 0) {
        setSpeed(myGait.walkSpeed);
        chooseWanderTarget();
        moveCounter = myGait.moveDelayMin + Random::below(myGait.moveDelayMax - myGait.moveDelayMin);
    } else if (!isUnitPaused()) {
        --moveCounter;
    }

    if (!myGait.aggressive || !sees(hero))
        return Emote::None;
    hesitate();
    return Emote::Exclamation;
}

Game_DEnemy::Emote Game_DEnemy::decide(const Game_DHero& hero) {
    if (!sees(hero)) {
        chaseCounter = NOT_ALERTED;
        return Emote::Question;
    }
    bChasing = true;
    setSpeed(myGait.chaseSpeed);
    return Emote::Anger;
}

void Game_DEnemy::chase(const Game_DHero& hero) {
    moveToPos(pointToGrid(hero.x), pointToGrid(hero.y));
    // At exactly aggroDistance a chase goes on, though sees would not start one. Giving up stops
    // the enemy, which also drops the destination set just above.
    if (calDistance(hero) > myGait.aggroDistance || hero.isHide()) {
        bChasing = false;
        setSpeed(myGait.walkSpeed);
        hesitate();
    }
}

void Game_DEnemy::hesitate() {
    stop();
    chaseCounter = myGait.chaseDelay;
}

void Game_DEnemy::chooseWanderTarget() {
    if (x > Game_System::ROOM_PIXEL_WIDTH)
        return;
    // From 100 with a walkDistance of 64, a draw of 0.25 gives 100 + 32 - 64 = 68 before the grid
    // is applied.
    const auto near = [this](int from) {
        return pointToGrid(from + DB_Data::round(Random::next() * 2 * myGait.walkDistance) - myGait.walkDistance);
    };
    for (int tries = 0; tries < MAX_WANDER_TRIES; ++tries) {
        const int targetX = near(x);
        const int targetY = near(y);
        if (targetX > 0 && targetX < Game_System::ROOM_PIXEL_WIDTH && targetY > 0 &&
            targetY < Game_System::ROOM_PIXEL_HEIGHT) {
            moveToPos(targetX, targetY);
            return;
        }
    }
}

bool Game_DEnemy::sees(const Game_DHero& hero) const {
    return !hero.isHide() && calDistance(hero) < myGait.aggroDistance;
}
