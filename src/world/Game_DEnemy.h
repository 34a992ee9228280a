#pragma once

#include "world/Game_DChar.h"

class Game_DHero;

/// An enemy as it roams a room: it wanders, notices the hero, hesitates, gives chase and gives up.
/// Speeds are in pixels a frame, distances in pixels and delays in frames.
class Game_DEnemy : public Game_DChar {
public:
    enum class Emote { None, Exclamation, Anger, Question };

    using Game_DChar::Game_DChar;

    void setWalkSpeed(int speed) { myWalkSpeed = speed; }
    void setChaseSpeed(int speed) { myChaseSpeed = speed; }
    /// How far it may wander at a time, on each axis.
    void setWalkDistance(int distance) { myWalkDistance = distance; }
    /// The wait between two wanders, from `min` to just under `max`.
    void setMoveDelay(int min, int max) {
        myMoveDelayMin = min;
        myMoveDelayMax = max;
    }
    /// How long it hesitates after it has noticed the hero, or lost him.
    void setChaseDelay(int frames) { myChaseDelay = frames; }
    void setAggressive(bool aggressive) { bAggressive = aggressive; }
    void setAggroDistance(int distance) { myAggroDistance = distance; }
    /// One that is not moving does nothing at all, but a touch still starts the battle.
    void setMoving(bool moving) { bMoving = moving; }

    int getWalkSpeed() const { return myWalkSpeed; }
    int getChaseSpeed() const { return myChaseSpeed; }
    int getAggroDistance() const { return myAggroDistance; }
    bool isAggressive() const { return bAggressive; }
    bool isMoving() const { return bMoving; }
    bool isChasing() const { return bChasing; }

    /// One frame: a step, then a decision. Answers what it shows of that. A pause stops its feet and its counters,
    /// but not its eyes.
    Emote update(const Game_DHero& hero, Walls walls);

private:
    static constexpr int NOT_ALERTED = -1;

    Emote wander(const Game_DHero& hero);
    Emote decide(const Game_DHero& hero);
    void chase(const Game_DHero& hero);
    void hesitate();
    void chooseWanderTarget();
    bool sees(const Game_DHero& hero) const;

    int myWalkSpeed = 0;
    int myChaseSpeed = 0;
    int myWalkDistance = 0;
    int myMoveDelayMin = 0;
    int myMoveDelayMax = 0;
    int myChaseDelay = 0;
    int myAggroDistance = 0;
    bool bAggressive = false;
    bool bMoving = true;

    int moveCounter = 0;
    int chaseCounter = NOT_ALERTED;
    bool bChasing = false;
};
