/*
 * Sets up each troop member by its spawn type: stretched across the room as a bar, parked at a
 * fixed spot without moving, or scattered at random. The hero's place and the walls matter only to
 * scattering. After a bar's battle, stepBack relies on the box that the bar was given here.
 */
#include "world/Enemy_Placement.h"

#include "core/DB_Data.h"
#include "core/Game_System.h"
#include "runtime/Random.h"
#include "world/Game_DCell.h"

#include <algorithm>

namespace {

constexpr int BAND = 128;
constexpr int UPRIGHT_BAND_X = 304;
constexpr int LYING_BAND_Y = 160;

constexpr int PARKED_X = 896;
constexpr int PARKED_Y = 128;

constexpr int SPAWN_MARGIN = 32;
constexpr int SPAWN_STEP = 16;
constexpr int SPAWN_STEPS_X = 35;
constexpr int SPAWN_STEPS_Y = 25;
/// A narrow room may have no place at all for a large enemy.
constexpr int MAX_SPAWN_TRIES = 1000;

/// Stretches the enemy's box across the way through the room, with its figure in the middle.
void bar(Game_DEnemy& enemy, const Game_DCell& cell) {
    // Gates 3, east and north, give east, the lowest bit, and so an upright bar. A cell without
    // gates matches neither side and gets a lying one.
    const int gate = cell.firstGate();
    if (gate == Game_DCell::DIR_EAST || gate == Game_DCell::DIR_WEST) {
        enemy.setWH(BAND, Game_System::ROOM_PIXEL_HEIGHT);
        enemy.x = UPRIGHT_BAND_X;
    } else {
        enemy.setWH(Game_System::ROOM_PIXEL_WIDTH, BAND);
        enemy.y = LYING_BAND_Y;
    }
    enemy.setPos({enemy.getWidth() / 2.0, enemy.getHeight() / 2.0});
}

void park(Game_DEnemy& enemy) {
    enemy.x = PARKED_X;
    enemy.y = PARKED_Y;
    enemy.setMoving(false);
}

void scatter(Game_DEnemy& enemy, const Game_DUnit& hero, Game_DChar::Walls walls) {
    // A draw of 0.2 over 35 steps gives 32 + 16 * 7 = 144.
    const auto draw = [](int steps) { return SPAWN_MARGIN + SPAWN_STEP * DB_Data::round(Random::next() * steps); };
    const auto touches = [&enemy](const Game_DWall& wall) { return enemy.collision(wall); };
    for (int tries = 0; tries < MAX_SPAWN_TRIES; ++tries) {
        enemy.x = draw(SPAWN_STEPS_X);
        enemy.y = draw(SPAWN_STEPS_Y);
        if (enemy.calDistance(hero) >= DB_Data::ENEMYSPAWNDISTANCE && std::ranges::none_of(walls, touches))
            return;
    }
    // When every try has failed, the enemy takes the middle of the room without either check.
    enemy.x = Game_System::ROOM_PIXEL_WIDTH_HALF - enemy.getWidth() / 2;
    enemy.y = Game_System::ROOM_PIXEL_HEIGHT_HALF - enemy.getHeight() / 2;
}

/// The place on one axis that is a grid step clear of the band's nearer edge.
int clearOf(int bandStart, int heroStart, int heroSize) {
    // Compares middles: an upright band from 304 has its middle at 368, so a hero 32 wide at x
    // 320, middle 336, goes to its left.
    const bool isBefore = heroStart + heroSize / 2 < bandStart + BAND / 2;
    return isBefore ? bandStart - heroSize - Game_System::GRID : bandStart + BAND + Game_System::GRID;
}

} // namespace

Game_DEnemy Enemy_Placement::place(Game_Troop member, const Game_DCell& cell, const Game_DUnit& hero,
                                   Game_DChar::Walls walls) {
    Game_DEnemy enemy(DB_Enemy::getWalker(member.getID()));
    switch (member.getSpawnType()) {
    case Game_Troop::sSTATIC: bar(enemy, cell); break;
    case Game_Troop::sHIDDEN: park(enemy); break;
    default: scatter(enemy, hero, walls); break;
    }
    return enemy;
}

void Enemy_Placement::stepBack(Game_DChar& hero, const Game_DUnit& band) {
    if (!hero.collision(band))
        return;
    // Only an upright bar is BAND wide, so the width tells which axis to clear. The other
    // coordinate is kept.
    if (band.getWidth() == BAND)
        hero.goTo(clearOf(band.x, hero.x, hero.getWidth()), hero.y);
    else
        hero.goTo(hero.x, clearOf(band.y, hero.y, hero.getHeight()));
}
