/*
 * Fills a column with three icons; dock() derives its top from the button count at that moment,
 * three button heights above the bottom for three.
 */
#include "ui/Window_Selection_TopMenu.h"

#include "core/Game_System.h"
#include "ui/Key.h"

Window_Selection_TopMenu::Window_Selection_TopMenu() {
    addIcon("iconBag", MENU, Key::k1);
    addIcon("iconSave", SAVE, Key::k2);
    addIcon("iconSettings", OPTION, Key::k3);
}

void Window_Selection_TopMenu::dock() {
    moveTo(Game_System::GAME_PIXEL_WIDTH - Game_System::GAME_BUTTON_MIN,
           Game_System::GAME_PIXEL_HEIGHT - Window_Button::HEIGHT * numButtons());
    reverse();
    focus(true);
}
