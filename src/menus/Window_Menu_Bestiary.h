#pragma once

#include "ui/Window_Framed.h"

/// Every enemy of the game by number, and a page on each that the party has beaten.
class Window_Menu_Bestiary : public Window_Framed {
public:
    Window_Menu_Bestiary();

private:
    void showEnemy(int index);

    Ref<Node> wEnemy;
};
