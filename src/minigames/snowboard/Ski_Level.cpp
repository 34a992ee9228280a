/*
 * Builds formations of trees, yetis and coins out of single spawns. The first argument of a spawn
 * is the distance down the slope from the one before, so a 0 puts a unit level with it. Formations
 * therefore follow one another in the order of the calls.
 */
#include "minigames/snowboard/Ski_Level.h"

#include "runtime/Random.h"

using namespace DB_Ski;

namespace {
constexpr int STEP = 64;
/// The clear stretch before a formation of trees.
constexpr int LEAD_IN = 192;
constexpr int TREES_IN_LINE = 6;
} // namespace

void Ski_Level::spawnRandom(Kind type, int num, int dis) {
    for (int i = 0; i < num; ++i)
        spawn(dis, type, Random::below(ROOM_WIDTH));
}

void Ski_Level::spawnLeft() {
    // A diagonal from the right edge inwards, at 480, 416 and so on to 160.
    for (int i = 0; i < TREES_IN_LINE; ++i)
        spawn(i == 0 ? LEAD_IN : STEP, TREE, ROOM_WIDTH - STEP * i);
}

void Ski_Level::spawnRight() {
    // The mirror image, from 0 to 320.
    for (int i = 0; i < TREES_IN_LINE; ++i)
        spawn(i == 0 ? LEAD_IN : STEP, TREE, STEP * i);
}

void Ski_Level::spawnCenter() {
    // Two short diagonals that close in from both edges, ending at 128 and 352 with the middle
    // open.
    for (int i = 0; i < 3; ++i) {
        spawn(i == 0 ? LEAD_IN : STEP, TREE, STEP * i);
        spawn(0, TREE, ROOM_WIDTH - STEP * i);
    }
}

void Ski_Level::spawnZigzagTree(int num) {
    for (int row = 0; row < num; ++row) {
        // Even rows stand at 64, 192, 320 and 448, odd ones at 0, 128, 256 and 384, so each row
        // covers the gaps of the last.
        const int shift = row % 2 == 0 ? STEP : 0;
        spawn(row == 0 ? LEAD_IN : 256, TREE, shift);
        for (int i = 1; i < 4; ++i)
            spawn(0, TREE, shift + 2 * STEP * i);
    }
}

void Ski_Level::spawnZigzagYeti(int num) {
    for (int row = 0; row < num; ++row) {
        // Pairs at 128 and 384 take turns with pairs at 0 and 256.
        const int shift = row % 2 == 0 ? 2 * STEP : 0;
        spawn(row == 0 ? 256 : 320, YETI, shift);
        spawn(0, YETI, shift + 4 * STEP);
    }
}

void Ski_Level::spawnCoinLine(int num, int dis, int xPos) {
    for (int i = 0; i < num; ++i)
        spawn(i == 0 ? dis : STEP, COIN, xPos);
}

void Ski_Level::spawnTriple(Kind type, int dis) {
    spawn(dis, type, STEP);
    spawn(0, type, ROOM_WIDTH - 2 * STEP);
    spawn(0, type, OFF_CENTRE);
}

void Ski_Level::spawnCoinStairs(int num, int dis) {
    spawnCoinLine(num, dis, CENTRE - 2 * STEP);
    // A distance of 0 starts this line level with the last coin of the one before, which makes the
    // steps.
    spawnCoinLine(num, 0, CENTRE);
    spawnCoinLine(num, 0, CENTRE + 2 * STEP);
}

void Ski_Level::spawnYetiPack(int dis, int followers) {
    spawn(dis, YETI, OFF_CENTRE);
    // Each follower comes 256 after the one before, at a random place across the slope.
    spawnRandom(YETI, followers, 256);
}
