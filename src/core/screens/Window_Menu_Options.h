#pragma once

#include "ui/Window_Framed.h"

#include <functional>
#include <string>
#include <vector>

/// Sets the three volumes and the message speed. A change applies at once, and the next save keeps it.
class Window_Menu_Options : public Window_Framed {
public:
    explicit Window_Menu_Options(Window_Base* parentWindow, std::function<void()> closed = {});

    void destroy() override;

private:
    void addVolume(std::string_view label, int row, double percent, void (*set)(double));
    void addStepper(std::string_view label, Point place, std::vector<std::string> choices, int index,
                    std::function<void(int)> changed);

    std::function<void()> myClosed;
};
