#pragma once

#include "ui/Window_Selection.h"
#include "world/Field_Skill.h"
#include "world/screens/Window_Dungeon.h"

/// Where a hero spends MP on Sprint or Hide.
class Window_Menu_Dungeon : public Window_Dungeon {
public:
    explicit Window_Menu_Dungeon(Scene_Dungeon& dungeon);

private:
    void choose(int index);
    void use();

    std::vector<Field_Skill> mySkills = Field_Skill::known();
    int myChoice = 0;
    Ref<Window_Selection> wSkills;
    Ref<Window_Button> bUse;
};
