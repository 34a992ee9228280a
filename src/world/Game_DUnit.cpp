/*
 * Compares units by their boxes in room pixels, and snaps coordinates to the grid.
 */
#include "world/Game_DUnit.h"

#include "core/DB_Data.h"
#include "core/Game_System.h"

#include <cmath>

bool Game_DUnit::collision(const Game_DUnit& other) const {
    return &other != this && getSRight() >= other.getSLeft() && getSLeft() <= other.getSRight() &&
           getSBottom() >= other.getSTop() && getSTop() <= other.getSBottom();
}

int Game_DUnit::calDistance(const Game_DUnit& other) const {
    return DB_Data::dist(x, y, other.x, other.y);
}

int Game_DUnit::pointToGrid(double pixels) {
    // The floor matters left of or above the room: -1 goes to -GRID, where the cast alone would
    // give 0.
    return static_cast<int>(std::floor(pixels / Game_System::GRID)) * Game_System::GRID;
}
