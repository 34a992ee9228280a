#pragma once

/// The yardstick for one stretch of the game. Enemies, arena prizes, talent costs and the pet all scale from one.
struct Stat_Rank {
    /// The base of both attack and magic.
    int power = 0;
    int hp = 0;
    int speed = 0;
    int sp = 0;
    int gold = 0;
};
