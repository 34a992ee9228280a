#pragma once

#include "enemies/DB_Enemy_Walkers.h"
#include "world/Game_DChar.h"

class Game_DHero;

/// An enemy as it roams a room: it wanders, notices the hero, hesitates, gives chase and gives up.
class Game_DEnemy : public Game_DChar {
public:
    enum class Emote { None, Exclamation, Anger, Question };

    explicit Game_DEnemy(const DB_Enemy::Walker& walker)
        : Game_DChar(walker.clip, walker.side, walker.side), myGait(walker.gait) {}

    /// One that is not moving does nothing at all, but a touch still starts the battle.
    void setMoving(bool moving) { myGait.moving = moving; }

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

    DB_Enemy::Gait myGait;
    int moveCounter = 0;
    int chaseCounter = NOT_ALERTED;
    bool bChasing = false;
};
