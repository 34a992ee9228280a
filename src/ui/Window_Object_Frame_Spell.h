#pragma once

#include "ui/Window_Object_Frame_Tabs.h"

/// A hero's skills in battle, with a tab for each category among them. Changing tabs dispatches nothing.
class Window_Object_Frame_Spell : public Window_Object_Frame_Tabs {
public:
    Window_Object_Frame_Spell(List skills, Window_Text& helpText, Type type = tDEFAULT,
                              const Game_Hero* owner = nullptr, bool enableKeys = false);

private:
    List listOf(int category) const override;
    void runCat(int category) override { showCategory(category); }

    List arrInv;
};
