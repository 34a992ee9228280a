#pragma once

#include "core/Game_Inventory.h"
#include "ui/Window_Menu_Background.h"

#include <vector>

/// What a won match paid. Its owner wires the BACK button.
class Window_Match_Win : public Window_Menu_Background {
public:
    explicit Window_Match_Win(const std::vector<Game_Inventory>& rewards);
};
