/*
 * Leaves keepsakes out of the tabs, so key items and the pet's things are not offered, and adds no
 * sort tabs.
 */
#pragma once

#include "ui/Window_Object_Frame_Bags.h"

/// The bags that a shop buys from.
class Window_Object_Frame_Sell : public Window_Object_Frame_Bags {
public:
    explicit Window_Object_Frame_Sell(Window_Text& helpText, Type type = tMENU, const Game_Hero* owner = nullptr,
                                      bool enableKeys = false)
        : Window_Object_Frame_Bags(helpText, type, owner, enableKeys, false) {}
};
