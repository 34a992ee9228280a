#pragma once

#include "ui/Window_Framed.h"

class Scene_Menu;
class Window_Object_Frame_Inventory;
class Window_Targets;

/// The party's bags in the field. All can be sorted, and what heals can be used.
class Window_Menu_Inventory : public Window_Framed {
public:
    explicit Window_Menu_Inventory(Scene_Menu& menu);

private:
    void runObject();
    void use(int target);

    Scene_Menu& mySMM;
    Ref<Window_Object_Frame_Inventory> wObjects;
    Ref<Window_Targets> wTargets;
};
