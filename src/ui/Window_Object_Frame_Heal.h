#pragma once

#include "ui/Window_Object_Frame_Tabs.h"

/// A hero's skills in the field: the healing ones to cast (DB_Spells::C_HEAL), or all of them to put in order.
class Window_Object_Frame_Heal : public Window_Object_Frame_Tabs {
public:
    static constexpr int ARRANGE = 0;

    Window_Object_Frame_Heal(Game_Hero& hero, Window_Text& helpText, Type type = tMENU, bool enableKeys = false);

private:
    List listOf(int category) const override;
    void runCat(int category) override;
    void sortBy(int mode) override;

    Game_Hero& dHero;
};
