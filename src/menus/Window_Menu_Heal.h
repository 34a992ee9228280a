#pragma once

#include "ui/Window_Framed.h"

class Game_Hero;
class Scene_Menu;
class Window_Hero_Arrows;
class Window_Object_Frame_Heal;
class Window_Targets;

/// A hero's skills in the field: casting those that heal, and putting all of them in the order that battle lists them.
class Window_Menu_Heal : public Window_Framed {
public:
    enum Arrange : int { BACK, NEXT };

    Window_Menu_Heal(Scene_Menu& menu, int index);

private:
    Game_Hero& caster() const;
    /// A fresh list for the caster, with nothing chosen.
    void rebuild();
    void runObject();
    void createArrangeSheet();
    void arrange(int direction);
    void cast(int target);

    Scene_Menu& mySMM;
    Ref<Node> layerList;
    Ref<Window_Targets> wTargets;
    Ref<Node> layerArrange;
    Ref<Window_Hero_Arrows> wHeroes;
    Ref<Window_Object_Frame_Heal> wObjects;
};
