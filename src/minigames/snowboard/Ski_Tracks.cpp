/*
 * Lays out the three tracks as lists of spawns. Each constructor queues its pieces through the
 * helpers of Ski_Level in the order in which the rider meets them, read across a line and then
 * down. A distance counts from the spawn before it, so inserting or lengthening one piece shifts
 * all that follow but leaves the gaps between them as they were. Ski_Run later takes the entries
 * from the front.
 */
#include "minigames/snowboard/Ski_Tracks.h"

using namespace DB_Ski;

namespace {

// The coins that reward taking a line of trees on its open side.
constexpr int FAR_LEFT = 64;
constexpr int FAR_RIGHT = 416;

// One stretch of the slope a line.
// clang-format off
struct Ski_Level1 : Ski_Level {
    Ski_Level1() {
        spawnRandom(TREE, 15, 256); spawnRandom(TREE, 15, 192); spawnRandom(TREE, 20, 128);
        spawnRight(); spawnLeft(); spawnRight(); spawnLeft(); spawnCenter();
        // The ramp appears after 128 pixels of scrolling, which is 8 frames at 16 pixels a frame.
        spawn(128, JUMP, OFF_CENTRE); spawnCoinLine(5, 128, CENTRE);
        spawnRandom(TREE, 20, 256);
        spawnRight(); spawnCoinLine(3, 128, FAR_RIGHT); spawnLeft(); spawnCoinLine(3, 128, FAR_LEFT);
        spawnRandom(TREE, 5, 256);
        spawnTriple(JUMP, 256); spawnZigzagTree(5);
        spawnYetiPack(320, 5);
        spawnCenter(); spawnCoinLine(5, 128, CENTRE); spawn(128, JUMP, OFF_CENTRE); spawnYetiPack(320, 2);
        spawnCoinStairs(2, 192); spawnTriple(JUMP, 256); spawn(256, YETI, OFF_CENTRE);
        // The finish is queued like any other unit and belongs at the end: whatever is still in
        // the queue when the rider touches it never appears, because Ski_Run::step() then stops
        // spawning.
        spawnFinish(900);
    }
};

struct Ski_Level2 : Ski_Level {
    Ski_Level2() {
        spawnCoinLine(5, 128, CENTRE); spawn(300, JUMP, OFF_CENTRE);
        spawnLoneTree(600); spawnLeft(); spawnCenter(); spawnRight(); spawnCenter();
        spawn(300, JUMP, OFF_CENTRE); spawnCoinLine(5, 128, CENTRE);
        spawnLoneTree(600); spawnRandom(TREE, 25, 192); spawnRandom(TREE, 25, 128);
        spawnTriple(JUMP, 256); spawnYetiPack(320, 2); spawnCoinStairs(2, 192);
        spawnLoneTree(600); spawnZigzagTree(5);
        spawnTriple(JUMP, 256); spawnZigzagYeti(2);
        spawnLoneTree(600); spawnRandom(TREE, 10, 96);
        spawnLeft(); spawnRight(); spawnLeft(); spawnRight(); spawnCenter();
        spawnCoinStairs(2, 192); spawnYetiPack(600, 2);
        spawnTriple(JUMP, 600); spawnRandom(TREE, 10, 128); spawnRandom(TREE, 10, 96); spawnCoinStairs(2, 192);
        spawnLoneTree(600); spawnRandom(TREE, 5, 96); spawnRight(); spawnLeft(); spawnZigzagTree(10);
        spawnTriple(JUMP, 256); spawnZigzagYeti(2);
        spawnCoinLine(5, 128, CENTRE); spawn(300, JUMP, OFF_CENTRE); spawn(300, YETI, OFF_CENTRE);
        // At 16 pixels a frame, 1200 pixels leave 75 frames between the last unit's appearance and
        // that of the finish.
        spawnFinish(1200);
    }
};

struct Ski_Level3 : Ski_Level {
    Ski_Level3() {
        spawnCoinLine(5, 128, CENTRE); spawnTriple(JUMP, 300);
        spawnLoneTree(300); spawnRandom(TREE, 4, 96); spawnRight(); spawnLeft(); spawnRight();
        spawnLoneTree(300); spawnRandom(TREE, 4, 96); spawnLeft();
        spawnRight(); spawnCoinLine(3, 128, FAR_RIGHT); spawnLeft(); spawnCoinLine(3, 128, FAR_LEFT); spawnCenter();
        spawnLoneTree(300); spawnRandom(TREE, 14, 96);
        spawnTriple(COIN, 900); spawnTriple(COIN, 10); spawnTriple(COIN, 10);
        spawnTriple(JUMP, 300); spawnYetiPack(600, 2); spawnCoinLine(3, 128, CENTRE);
        spawnLoneTree(600); spawnRandom(TREE, 20, 96); spawnRight(); spawnCoinLine(3, 128, FAR_RIGHT); spawnLeft();
        spawnLoneTree(300); spawnRandom(TREE, 10, 192); spawnRandom(TREE, 10, 128); spawnRandom(TREE, 5, 96);
        spawnTriple(JUMP, 300); spawnYetiPack(320, 3);
        spawnTriple(JUMP, 600); spawnZigzagYeti(3);
        spawnCoinStairs(1, 300); spawnZigzagTree(4); spawnCoinStairs(1, 300);
        spawnLoneTree(600); spawnRandom(TREE, 4, 96); spawnRight(); spawnLeft(); spawnZigzagTree(10);
        spawnCoinStairs(1, 300); spawnLeft(); spawnRight(); spawnCenter();
        spawnYetiPack(600, 2); spawnRight(); spawnLeft();
        // Distance 0 brings each coin on the frame right after the funnel's last tree, since
        // Ski_Run releases one unit a frame.
        spawnCenter(); spawn(0, COIN, CENTRE); spawnCenter(); spawn(0, COIN, CENTRE);
        spawnCenter(); spawnCoinLine(2, 0, CENTRE); spawn(300, JUMP, OFF_CENTRE); spawnYetiPack(320, 3);
        spawnFinish(1200);
    }
};
// clang-format on

} // namespace

// Returning a derived level as a Ski_Level keeps just the base part. That loses nothing while the
// tracks add no fields of their own; a field added to one of them would be cut off here.
Ski_Level buildSkiTrack(int track) {
    switch (track) {
    case 2: return Ski_Level2();
    case 3: return Ski_Level3();
    default: return Ski_Level1();
    }
}
