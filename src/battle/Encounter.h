#pragma once

#include "enemies/Game_Troop.h"

#include <string_view>
#include <vector>

/// Whom the party has run into, and where: all that a battle needs to open, and to put the party back afterwards.
struct Encounter {
    /// One to six enemies.
    std::vector<Game_Troop> troops;
    int dungeon = 0;
    int floor = 1;
    int cellX = -1;
    int cellY = -1;
    /// The hero's place in the room.
    int heroX = 320;
    int heroY = 240;
    // By library name. A boss brings its own tune; with none at all, what is playing goes on.
    std::string_view background{};
    std::string_view music{};
};
