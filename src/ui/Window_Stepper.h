#pragma once

#include "ui/Game_Event.h"
#include "ui/Window_Base.h"

#include <string>
#include <vector>

/// Steps through a list of labels and stops at its ends. Each step dispatches PROMPT_ANS with the new index.
class Window_Stepper : public Window_Base {
public:
    /// An index outside the list starts it at the nearer end.
    Window_Stepper(std::vector<std::string> options, int index, double posX = 0, double posY = 0, bool small = false);

    int getValue() const { return mySelect; }

    void destroy() override { destroyBase(); }

private:
    int lastIndex() const { return static_cast<int>(arrOptions.size()) - 1; }
    void stepTo(int index);
    void show(int index);

    std::vector<std::string> arrOptions;
    int mySelect = 0;
    Ref<Window_Text> myText;
    Ref<Window_Button> bDown;
    Ref<Window_Button> bUp;
};
