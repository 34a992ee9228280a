#pragma once

#include "minigames/match/Game_DefEnemy.h"
#include "minigames/match/Game_DefGuy.h"

#include <vector>

/// The lane beside the gem board: a boss at its head, the hero at its foot, and walkers on their way between them.
class Game_Defense {
public:
    enum Result : int { UNDECIDED, WON, LOST };

    static constexpr int START_DELAY_MS = 5000;
    static constexpr int STEP_MS = 50;

    explicit Game_Defense(int level);

    // These two do nothing once the match is decided.
    /// One beat of the rhythm on which the walkers come.
    void spawnTick();
    void moveTick();

    /// Strikes the nearest enemy, and with what a kill leaves over the next. Answers where the blows fell.
    std::vector<Point> attack(int points);

    /// The first result stands, whatever a late cascade does.
    Result result() const { return myResult; }
    const std::vector<Game_DefEnemy>& enemies() const { return myEnemies; }

private:
    void spawn(int tier, double x);
    void decide(Result result);

    int myLevel;
    Game_DefGuy hero;
    std::vector<Game_DefEnemy> myEnemies;
    int eTimerCtr = 0;
    int mySpawned = 0;
    Result myResult = UNDECIDED;
};
