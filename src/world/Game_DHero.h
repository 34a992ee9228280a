#pragma once

#include "world/Game_DChar.h"

/// The party as it walks through a dungeon. Sprint and Hide last from room to room, but not past a battle or a door.
class Game_DHero : public Game_DChar {
public:
    static constexpr int SIZE = 32;
    static constexpr int SPEED = 6;
    static constexpr int SPRINTSPEED = 10;

    Game_DHero();

    /// Heads for a point of the room, and answers whether it is time to mark the destination again.
    bool doAction(Point target);
    /// One frame: a step, and the counters.
    void update(Walls walls);

    void castSprint();
    void castHide() { hideCounter = SKILL_FRAMES; }
    bool isHide() const { return hideCounter >= 0; }
    double getAlpha() const { return hideCounter > 0 ? 0.5 : 1; }

private:
    static constexpr int SKILL_FRAMES = 450;
    static constexpr int FRAMES_PER_MARK = 4;

    int pointerCounter = 0;
    int sprintCounter = -1;
    int hideCounter = -1;
};
