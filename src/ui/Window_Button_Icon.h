#pragma once

#include "ui/Window_Button.h"

/// A button that shows only an icon.
class Window_Button_Icon : public Window_Button {
public:
    explicit Window_Button_Icon(std::string_view icon, double posX = 0, double posY = 0, Size size = SMALL)
        : Window_Button("", posX, posY, size, icon) {}
};
