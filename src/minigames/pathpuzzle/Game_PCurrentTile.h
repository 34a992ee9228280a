#pragma once

#include "minigames/pathpuzzle/Path_Grid.h"

/// The first arrow of a swap, which is highlighted, and the way that it pointed when it was picked.
struct Game_PCurrentTile {
    Path_Cell cell;
    Game_PTile::Code direction;
};
