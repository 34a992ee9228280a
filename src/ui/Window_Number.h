#pragma once

#include "ui/Game_Event.h"
#include "ui/Window_Base.h"

/// A whole number between two bounds, typed or stepped round. Every change dispatches PROMPT_ANS with the value.
/// Where the bounds cross, the lower one holds.
class Window_Number : public Window_Base {
public:
    Window_Number(int min, int max, int value, double posX = 0, double posY = 0);

    int getValue() const { return nselect; }
    void setMin(int min);
    void setMax(int max);

    void destroy() override { destroyBase(); }

private:
    void readTyped();
    void setValue(int value);

    int nmin;
    int nmax;
    int nselect;
    Ref<Window_Text> myText;
};
