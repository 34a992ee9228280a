#pragma once

#include "world/screens/Window_Dungeon.h"

/// Every room of the floor that the party has seen, with the current one in the middle of the screen.
class Window_Menu_Map : public Window_Dungeon {
public:
    explicit Window_Menu_Map(Scene_Dungeon& dungeon);
};
