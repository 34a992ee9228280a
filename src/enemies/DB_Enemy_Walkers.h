#pragma once

#include <string_view>

/// How enemies look and move on a dungeon floor.
namespace DB_Enemy {

/// A family's way of roaming. Speeds are in pixels a frame, distances in pixels, delays in frames.
struct Gait {
    int walkSpeed = 0;
    int chaseSpeed = 0;
    /// How far off, on each axis, its next goal may lie.
    int walkDistance = 0;
    int moveDelayMin = 0;
    int moveDelayMax = 0;
    /// From noticing the hero to giving chase.
    int chaseDelay = 0;
    bool aggressive = false;
    int aggroDistance = 0;
    bool moving = true;
};

struct Walker {
    std::string_view clip;
    /// Of its square collision box.
    int side = 0;
    Gait gait;
};

/// Later forms never walk a floor: they get a placeholder that stands still.
Walker getWalker(int id);

} // namespace DB_Enemy
