#pragma once

#include "ui/Window_Selection.h"

/// The column of icons that opens the field menu, the save window and the options.
class Window_Selection_TopMenu : public Window_Selection {
public:
    enum Entry : int { MENU, SAVE, OPTION };

    Window_Selection_TopMenu();

    /// Stands the column in the bottom right corner, MENU lowest, and focuses it. Add any further icons first.
    void dock();
};
