#pragma once

#include "ui/Window_Base.h"

class Game_Troop;
class Scene_Arena;
class Window_Selection;

/// The arena's programme: a tab of wave events, a tab of king events, and the line-up of the chosen one.
class Window_Arena : public Window_Base {
public:
    enum Category : int { NORMAL, BOSS };

    explicit Window_Arena(Scene_Arena& arena);

    void destroy() override { destroyBase(); }

private:
    void runCat(int category);
    void runShow(int index);
    void displayDetails(int id);
    void lineUp(const std::vector<Game_Troop>& troop);
    void runStart(int id);

    Scene_Arena& mArena;
    /// The events of the open tab.
    std::vector<int> objArr;
    Ref<Window_Selection> wCat;
    Ref<Window_Selection> wSP;
    Ref<Node> fDetails;
};
