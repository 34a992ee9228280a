#pragma once

#include "ui/Window_Framed.h"

#include <functional>
#include <vector>

class Window_Char;

/// The party's menu in the field: a row for each hero, and the way to everything that the party can look after.
class Scene_Menu : public Window_Framed {
public:
    enum Entry : int { INVENTORY, BESTIARY, ACHIEVEMENTS, HELP };

    /// Over the world map or a town.
    explicit Scene_Menu(Window_Base* parentWindow);
    /// Over a paused dungeon, which is told when it may go on.
    Scene_Menu(std::string_view dungeonName, int floor, std::function<void()> closed);

    /// Redraws the hero rows, for the windows that change a hero.
    void refreshChar();

    void destroy() override;

private:
    void createEntries();
    void createRow(int index);
    void addRowButton(std::string_view icon, Point place, bool enabled, std::function<void()> open);
    void runMenu(int entry);

    std::vector<Ref<Window_Char>> arrChar;
    std::function<void()> myClosed;
};
