/*
 * Lays the dimming clip beneath the window's other children, and tells the scene to resume before
 * the window itself is destroyed.
 */
#include "world/screens/Window_Dungeon.h"

#include "world/screens/Scene_Dungeon.h"

Window_Dungeon::Window_Dungeon(Scene_Dungeon& dungeon, std::string_view title)
    : Window_Framed(title, nullptr, false), myDungeon(dungeon) {
    addChildAt(*make<Clip>("bgTransparent"), 0);
}

void Window_Dungeon::destroy() {
    myDungeon.destroyMenu();
    destroyBase();
}
