#pragma once

#include "ui/Window_Base.h"
#include "ui/Window_Menu_Background.h"

class Scene_Dungeon;

/// A titled window over the dimmed room, which stays paused until it closes.
class Window_Dungeon : public Window_Base {
public:
    void destroy() override;

protected:
    Window_Dungeon(Scene_Dungeon& dungeon, std::string_view title);

    Scene_Dungeon& myDungeon;
    Ref<Window_Menu_Background> myFrame;
};
