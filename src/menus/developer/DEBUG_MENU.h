#pragma once

#include "runtime/display/Node.h"

#include <functional>

/// The way to the developer's window from inside a dungeon.
class DEBUG_MENU : public Node {
public:
    /// BACK only calls `exit`: the dungeon takes the menu away.
    explicit DEBUG_MENU(std::function<void()> exit);
};
