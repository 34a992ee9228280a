#pragma once

#include "minigames/snowboard/DB_Ski.h"

#include <vector>

/// One thing that a track puts on the slope.
struct Ski_Spawn {
    /// The pixels scrolled since the one before it appeared.
    int distance;
    DB_Ski::Kind type;
    /// Its centre.
    int xPos;
};

/// A track, from top to bottom, and the formations that tracks are made of. Chance places some trees and yetis, so
/// build one for each run.
class Ski_Level {
public:
    const std::vector<Ski_Spawn>& getLevel() const { return myQueue; }

protected:
    void spawn(int dis, DB_Ski::Kind type, int xPos) { myQueue.push_back({dis, type, xPos}); }
    void spawnRandom(DB_Ski::Kind type, int num, int dis);
    /// A slanting line of trees that sends the rider to the left.
    void spawnLeft();
    void spawnRight();
    /// A funnel of trees.
    void spawnCenter();
    void spawnZigzagTree(int num);
    void spawnZigzagYeti(int num);
    void spawnCoinLine(int num, int dis, int xPos);
    /// Three abreast.
    void spawnTriple(DB_Ski::Kind type, int dis);
    /// Three lines of `num` coins, stepping from left to right.
    void spawnCoinStairs(int num, int dis);
    /// A yeti near the middle, and `followers` more anywhere.
    void spawnYetiPack(int dis, int followers);
    /// A clear stretch that ends in one tree.
    void spawnLoneTree(int dis) { spawnRandom(DB_Ski::TREE, 1, dis); }
    void spawnFinish(int dis) { spawn(dis, DB_Ski::FINISH, CENTRE); }

    static constexpr int CENTRE = DB_Ski::ROOM_WIDTH / 2;
    /// Where a lone ramp or yeti stands.
    static constexpr int OFF_CENTRE = CENTRE - 32;

private:
    std::vector<Ski_Spawn> myQueue;
};
