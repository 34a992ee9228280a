#pragma once

#include "minigames/pathpuzzle/Path_Grid.h"

#include <string_view>
#include <vector>

/// A level of the lock puzzle, as it is laid out before each attempt.
struct Game_PLevel {
    static constexpr int NUM_LEVELS = 15;

    /// From 1 to NUM_LEVELS; any other number gives the first.
    static const Game_PLevel& get(int level);

    Path_Cell start;
    /// The seconds that the bot waits before it walks.
    double myStartTimer = 5;
    std::vector<Path_Cell> fires{};
    std::vector<Path_Cell> avs{};
    /// What lies inside the outer wall:
    ///
    ///     .  wall     o  any arrow    u d l r  that arrow    =  firewall    U D L R  firewall where a fire turns
    ///     A B  the portals            S  switch              X  its block   F  finish
    Path_Grid::Map myMap;
};
