#pragma once

#include "runtime/display/Node.h"

#include <functional>

/// Tells what a defeat has cost, and lets the party limp away.
class Window_Battle_Defeat : public Node {
public:
    Window_Battle_Defeat(int goldPenalty, std::function<void()> exit);
};
