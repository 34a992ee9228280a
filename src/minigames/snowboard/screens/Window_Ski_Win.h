#pragma once

#include "minigames/snowboard/DB_Ski.h"
#include "runtime/display/Node.h"

#include <functional>

/// A finished run's time, and the medal and the reward if it earned them. It removes itself and calls back.
class Window_Ski_Win : public Node {
public:
    Window_Ski_Win(int track, int time, const DB_Ski::Result& result, std::function<void()> closed);
};
