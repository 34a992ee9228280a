/*
 * Plays the lane without drawing it: beats bring walkers, steps move them down, and attacks strike
 * whoever is furthest down. The boss is there from the start, and its death wins, while a walker
 * level with the hero loses.
 */
#include "minigames/match/Game_Defense.h"

#include "runtime/Random.h"

#include <algorithm>

namespace {
constexpr double ENEMY_SPAWN_X = 64;
constexpr double ENEMY_SPAWN_Y = 272;
constexpr Point HERO_FEET = {0, 8};
/// The tier that comes on each beat, or 0.
constexpr int RHYTHM[] = {0, 1, 0, 1, 2, 1, 0, 1, 0, 2, 0, 1, 0, 3};
} // namespace

Game_Defense::Game_Defense(int level) : myLevel(level) {
    spawn(DB_Match::BOSS_TIER, 0);
}

void Game_Defense::spawn(int tier, double x) {
    Game_DefEnemy& enemy = myEnemies.emplace_back(DB_Match::createEnemy(DB_Match::getLevelTier(myLevel, tier)));
    enemy.serial = ++mySpawned;
    enemy.position = hero.position + Point{x, -ENEMY_SPAWN_Y};
}

void Game_Defense::spawnTick() {
    if (myResult != UNDECIDED)
        return;
    // The counter moves on silent beats too, and the 14 entries repeat. The random offset is
    // centred on the hero's x.
    if (const int tier = RHYTHM[eTimerCtr++ % std::size(RHYTHM)])
        spawn(tier, (Random::next() - 0.5) * ENEMY_SPAWN_X);
}

void Game_Defense::moveTick() {
    for (Game_DefEnemy& enemy : myEnemies) {
        if (myResult != UNDECIDED)
            return;
        // The goal lies 8 pixels past the hero, so the test below is met on the way. At speed 0.4
        // the 272 pixels take about 680 steps, or 34 seconds.
        enemy.moveTowardsPoint(hero.position + HERO_FEET);
        if (enemy.position.y >= hero.position.y)
            decide(LOST);
    }
}

std::vector<Point> Game_Defense::attack(int points) {
    std::vector<Point> blows;
    while (points > 0 && !myEnemies.empty()) {
        const auto target =
            std::ranges::max_element(myEnemies, {}, [](const Game_DefEnemy& enemy) { return enemy.position.y; });
        blows.push_back(target->position);
        target->addHP(-points);
        // A kill leaves hit points at or below 0, and their negative is the rest of the blow: 5
        // points on 2 hit points leave -3, so 3 go on to the next enemy.
        points = -target->getHP();
        if (target->getHP() > 0)
            break;
        if (target->kind->boss)
            decide(WON);
        myEnemies.erase(target);
    }
    return blows;
}

void Game_Defense::decide(Result result) {
    if (myResult == UNDECIDED)
        myResult = result;
}
