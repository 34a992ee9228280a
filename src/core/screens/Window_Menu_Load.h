#pragma once

#include "core/screens/Window_Menu_Slots.h"

class Scene_Title;

/// Loads a game from any of the six slots. It lies over the title, the only place where a game is loaded.
class Window_Menu_Load : public Window_Menu_Slots {
public:
    explicit Window_Menu_Load(Scene_Title& title);

    void destroy() { retire(); }

private:
    std::string questionFor(int slot) const override;
    void runConfirmed(int slot) override;
    void runExit() override;

    Scene_Title& sTitle;
};
