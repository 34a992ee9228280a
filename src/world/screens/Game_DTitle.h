#pragma once

#include "runtime/display/Node.h"

/// The dungeon's name, which rises out of a line as the party arrives. It fades and removes itself.
class Game_DTitle : public Node {
public:
    explicit Game_DTitle(std::string_view name);
};
