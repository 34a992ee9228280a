#include "minigames/match/Game_Defense.h"

#include "runtime/Random.h"

#include <algorithm>

namespace {
constexpr double ENEMY_SPAWN_X = 64;
constexpr double ENEMY_SPAWN_Y = 272;
/// The tier that comes on each beat, or 0.
constexpr int RHYTHM[] = {0, 1, 0, 1, 2, 1, 0, 1, 0, 2, 0, 1, 0, 3};
} // namespace

Game_Defense::Game_Defense(int level) : myLevel(level) {
    spawn(DB_Match::BOSS_TIER, 0);
}

void Game_Defense::spawn(int tier, double x) {
    const DB_Match::EnemyRow& kind = DB_Match::getEnemy(DB_Match::getLevelTier(myLevel, tier));
    myEnemies.push_back({.serial = ++mySpawned, .kind = &kind, .hp = kind.hp, .position = {x, -ENEMY_SPAWN_Y}});
}

void Game_Defense::spawnTick() {
    if (myResult != UNDECIDED)
        return;
    if (const int tier = RHYTHM[myBeat++ % std::size(RHYTHM)])
        spawn(tier, (Random::next() - 0.5) * ENEMY_SPAWN_X);
}

void Game_Defense::moveTick() {
    for (Game_DefEnemy& enemy : myEnemies) {
        if (myResult != UNDECIDED)
            return;
        enemy.position.y += enemy.kind->speed;
        if (enemy.position.y >= 0)
            decide(LOST);
    }
}

std::vector<Point> Game_Defense::attack(int points) {
    std::vector<Point> blows;
    while (points > 0 && !myEnemies.empty()) {
        const auto target =
            std::ranges::max_element(myEnemies, {}, [](const Game_DefEnemy& enemy) { return enemy.position.y; });
        blows.push_back(target->position);
        target->hp -= points;
        points = -target->hp;
        if (target->hp > 0)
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
