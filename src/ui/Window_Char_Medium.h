#pragma once

#include "ui/Window_Char.h"

/// A hero's name, HP, MP and skill points without a plate: a row of the field menu.
class Window_Char_Medium : public Window_Char {
public:
    explicit Window_Char_Medium(std::shared_ptr<Game_Hero> hero, double posX = 0, double posY = 0);
};
