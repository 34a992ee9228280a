#pragma once

#include "ui/Window_Selection.h"

/// The field's pause menu.
class Window_Rts_Defend_Menu : public Window_Selection {
public:
    enum Value : int { RESUME, RETRY, EXIT };

    Window_Rts_Defend_Menu();
};
