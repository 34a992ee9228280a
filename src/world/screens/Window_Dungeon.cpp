#include "world/screens/Window_Dungeon.h"

#include "core/Game_System.h"
#include "world/screens/Scene_Dungeon.h"

Window_Dungeon::Window_Dungeon(Scene_Dungeon& dungeon, std::string_view title) : myDungeon(dungeon) {
    add<Clip>("bgTransparent");
    myFrame = add<Window_Menu_Background>(title, false);
    listen(myFrame->getExitButton(), Pointer::Click, [this] {
        Game_System::playSoundCancel();
        close();
    });
}

void Window_Dungeon::destroy() {
    myDungeon.destroyMenu();
    destroyBase();
}
