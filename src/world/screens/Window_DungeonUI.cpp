/*
 * Builds the column of icons and passes each press on to the scene, which opens the window.
 */
#include "world/screens/Window_DungeonUI.h"

#include "world/Field_Skill.h"
#include "world/screens/Scene_Dungeon.h"

Window_DungeonUI::Window_DungeonUI(Scene_Dungeon& dungeon) : myDungeon(dungeon) {
    createWMenu();
}

void Window_DungeonUI::createWMenu() {
    // The scene rebuilds the column after each window, so the old one has to go first.
    if (wMenu)
        wMenu->close();
    wMenu = add<Window_Selection_TopMenu>();
    wMenu->addIcon("iconMap", MAP);
    if (!Field_Skill::known().empty())
        wMenu->addIcon("iconSpells", SKILL);
    wMenu->dock();
    // The listener belongs to this one menu, so every rebuild has to attach it again.
    listen(*wMenu, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { run(e.value()); });
}

void Window_DungeonUI::run(int entry) {
    switch (entry) {
    case Window_Selection_TopMenu::MENU: myDungeon.runMenu(); break;
    case Window_Selection_TopMenu::SAVE: myDungeon.runSave(); break;
    case Window_Selection_TopMenu::OPTION: myDungeon.runOption(); break;
    case MAP: myDungeon.runMap(); break;
    case SKILL: myDungeon.runSkill(); break;
    default: break;
    }
}
