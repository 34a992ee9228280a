#pragma once

#include "ui/Window_Menu_Background.h"

/// Pays the rewards of a won level as it opens, and lists them.
class Window_Rts_Defend_Victory : public Window_Menu_Background {
public:
    explicit Window_Rts_Defend_Victory(int level);

    Window_Button& bExit() const { return getExitButton(); }
};
