#pragma once

#include "ui/Window_Selection.h"

/// The gold and the MENU button, over the field.
class Window_Rts_Defend_UI : public Window_Selection {
public:
    enum Value : int { MENU };

    Window_Rts_Defend_UI();

    void refreshGold(int gold) { txtGold->setText("Gold: " + std::to_string(gold)); }

private:
    Ref<Window_Text> txtGold;
};
