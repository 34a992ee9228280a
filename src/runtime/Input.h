#pragma once

#include "runtime/Geometry.h"

#include <string>

/// One thing that the player did. The window and playtest both speak to the game in these alone.
struct Input {
    /// Cancel takes the pointer away and lets go of its button, without a click.
    enum class Kind { Move, Press, Release, Leave, Cancel, Back, Type, Erase };

    Kind kind;
    Point position; ///< in logical pixels; it may lie outside the screen
    std::string text;
};
