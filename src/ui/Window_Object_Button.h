#pragma once

#include "ui/Window_Button.h"

class Game_Object;

/// A wide row: an icon at the left and a name beside it.
class Window_Object_Button : public Window_Button {
public:
    Window_Object_Button(std::string_view name, std::string_view icon, double posX = 0, double posY = 0)
        : Window_Button(name, posX, posY, LARGE2, icon) {}
    /// Prefer this for a record: it knows that a pet item's icon is the pet itself.
    explicit Window_Object_Button(const Game_Object& object, double posX = 0, double posY = 0);
};
