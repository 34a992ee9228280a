#pragma once

#include "core/Game_Inventory.h"

#include <vector>

/// What a chest holds, and what keeps it shut.
struct Game_Treasure {
    static constexpr int NONE = -1;

    int id = NONE;
    /// In the order they are paid.
    std::vector<Game_Inventory> arrItems{};
    /// The level of its lock puzzle, from 1 to 15.
    int guard = NONE;
    /// The key item that opens it, and is not used up.
    int key = NONE;
};
