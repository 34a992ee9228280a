#pragma once

/// The arena's events: waves of monsters (NORM) and three kings at once (BOSS). Those with an X follow the ending.
namespace DB_Arena {

enum Id : int {
    NORM1 = 0,
    BOSS1 = 1,
    NORM2 = 2,
    BOSS2 = 3,
    NORM3 = 4,
    BOSS3 = 5,
    NORM4 = 6,
    BOSS4 = 7,
    NORM5 = 8,
    BOSS5 = 9,
    NORMX1 = 10,
    BOSSX1 = 11,
    NORMX2 = 12,
    BOSSX2 = 13,
    NORMX3 = 14,
    BOSSX3 = 15,
    NORMX4 = 16,
    BOSSX4 = 17,
    NORMX5 = 18,
    BOSSX5 = 19,
};

} // namespace DB_Arena
