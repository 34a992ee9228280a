/*
 * Fills the queue of a level. Ordinary levels are queued through spawnRandom and spawnGeneric,
 * barrel levels wave by wave through initSpawn, with ctrSpawn as the wave's number.
 */
#include "minigames/defence/Game_Rts_Level.h"

#include "minigames/defence/RtsIds.h"
#include "runtime/Random.h"

#include <algorithm>

namespace {

constexpr int ESCORTED_EVERY = 3;
constexpr int QUICKENING = 10;
constexpr int BARREL_DISTANCE = 240;
constexpr int MAX_BARREL_DISTANCE = 300;

int barrelsInWave(int wave) {
    // Waves 0, 3, 6 and 9 have 2 barrels, waves 4, 8 and 12 have 4, and wave 5 has 3.
    if (wave % 3 == 0 && wave < 10)
        return 2;
    return wave % 4 == 0 ? 4 : 3;
}

} // namespace

void Game_Rts_Level::spawnRandom(int distance, int type, int count) {
    while (count > 0) {
        // A closed row is drawn again without counting, so with all rows closed this would never
        // end.
        if (const int row = Random::below(Rts_Grid::GRID_HEIGHT); !myClosedRows[row]) {
            spawn(distance, type, row);
            --count;
        }
    }
}

void Game_Rts_Level::spawnGeneric(std::span<const int> kinds, int distance, int minDistance, int steps) {
    std::vector<int> counters(kinds.size());
    const auto send = [&](std::size_t kind) {
        spawnRandom(distance, kinds[kind]);
        ++counters[kind];
    };
    for (int step = 0; step < steps; ++step) {
        send(0);
        // Needs at least one kind. Going from the last kind down delays the next escort by a step:
        // the third of kind 1 comes in step 9, and kind 2 follows in step 10.
        for (std::size_t kind = kinds.size() - 1; kind > 0; --kind) {
            if (counters[kind - 1] == ESCORTED_EVERY) {
                counters[kind - 1] = 0;
                send(kind);
            }
        }
        if (distance > minDistance)
            distance -= QUICKENING;
    }
}

void Game_Rts_Level::initSpawn() {
    // A fixed number queues one wave per call, so 2 gives waves 0, 1 and 2.
    const bool due = numSpawn == NUM_INFINITE ? arrSpawn.empty() : numSpawn > 0 && numSpawn >= ctrSpawn;
    if (gameType != TYPE_BARREL || !due)
        return;
    spawn(std::min(BARREL_DISTANCE + 2 * ctrSpawn, MAX_BARREL_DISTANCE), DB_Rts::BARREL01, BARREL);
    for (int barrel = 1; barrel < barrelsInWave(ctrSpawn); ++barrel)
        spawn(1, DB_Rts::BARREL01, BARREL);
    ++ctrSpawn;
}
