#pragma once

#include "ui/Window_Selection_TopMenu.h"

class Scene_Dungeon;

/// The column of icons beside a dungeon room.
class Window_DungeonUI : public Node {
public:
    /// These follow the entries of Window_Selection_TopMenu.
    enum Entry : int { MAP = 3, SKILL = 4 };

    explicit Window_DungeonUI(Scene_Dungeon& dungeon);

    /// Builds the column afresh, with the icon of the field skills if anyone knows one.
    void createWMenu();
    void focus(bool focused) { wMenu->focus(focused); }

private:
    void run(int entry);

    Scene_Dungeon& myDungeon;
    Ref<Window_Selection_TopMenu> wMenu;
};
