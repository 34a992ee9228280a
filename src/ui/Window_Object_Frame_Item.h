#pragma once

#include "ui/Window_Object_Frame_Tabs.h"

/// The party's healing items in battle. Its two other tabs are only buttons, which dispatch SELECTION_CLICKED with a
/// value that no row has.
class Window_Object_Frame_Item : public Window_Object_Frame_Tabs {
public:
    enum Shortcut : int { OPTION = 100, BESTIARY = 101 };

    explicit Window_Object_Frame_Item(Window_Text& helpText, Type type = tDEFAULT, const Game_Hero* owner = nullptr,
                                      bool enableKeys = false);

private:
    List listOf(int category) const override;
    void runCat(int category) override;
};
