#pragma once

#include "core/screens/Window_Menu_Slots.h"

#include <functional>

/// Saves the game in one of the five slots that are the player's, over the map, a town or a dungeon.
class Window_Menu_Save : public Window_Menu_Slots {
public:
    explicit Window_Menu_Save(std::function<void()> closed = {});

    void destroy();

private:
    std::string questionFor(int slot) const override;
    void runConfirmed(int slot) override;
    void runExit() override { destroy(); }

    std::function<void()> myClosed;
};
