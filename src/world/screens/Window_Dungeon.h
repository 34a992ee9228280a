#pragma once

#include "ui/Window_Framed.h"

class Scene_Dungeon;

/// A titled window over the dimmed room, which stays paused until it closes.
class Window_Dungeon : public Window_Framed {
public:
    void destroy() override;

protected:
    Window_Dungeon(Scene_Dungeon& dungeon, std::string_view title);

    Scene_Dungeon& myDungeon;
};
