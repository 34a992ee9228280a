#pragma once

#include "minigames/match/DB_Match.h"
#include "runtime/Geometry.h"

#include <vector>

/// An enemy on the lane. The hero stands at (0, 0), and y grows toward him.
struct Game_DefEnemy {
    int serial;
    const DB_Match::EnemyRow* kind;
    int hp;
    Point position;

    int percentHP() const { return std::max(hp, 0) * 100 / kind->hp; }
};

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
    std::vector<Game_DefEnemy> myEnemies;
    int myBeat = 0;
    int mySpawned = 0;
    Result myResult = UNDECIDED;
};
