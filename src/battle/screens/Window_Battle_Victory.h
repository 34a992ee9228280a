#pragma once

#include "runtime/display/Node.h"

#include <functional>

struct Battle_Spoils;

/// Lists what a victory has paid, and announces the quest that it completed and what that unlocked.
class Window_Battle_Victory : public Node {
public:
    Window_Battle_Victory(const Battle_Spoils& spoils, std::function<void()> exit);
};
