#pragma once

#include "ui/Window_Char.h"

/// A hero's face, HP and MP on a plate of 192 by 64: the party strip in battle, and the targets in the menus.
class Window_Char_Small : public Window_Char {
public:
    explicit Window_Char_Small(std::shared_ptr<Game_Hero> hero, double posX = 0, double posY = 0);
};
