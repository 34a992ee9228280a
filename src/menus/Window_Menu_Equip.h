#pragma once

#include "menus/Equip_Slot.h"
#include "ui/Window_Framed.h"

class Scene_Menu;
class Window_Hero_Arrows;
class Window_Object_Frame;
class Window_Selection;
class Window_Stats;

/// A hero's weapon and armour: what is worn, what the bags offer instead, and what that would change.
class Window_Menu_Equip : public Window_Framed {
public:
    /// `index` is the place in the party of a hero who is no guest.
    Window_Menu_Equip(Scene_Menu& menu, int index);

private:
    Game_Hero& hero() const;
    Equip_Slot chosenSlot() const { return {hero(), select}; }
    void rebuild();
    void createSlots();
    void runSlot(int slot);
    void addAction(std::string_view label, double posX, Window_Button::Size size, void (Window_Menu_Equip::*action)());
    void compare();
    void runEquip();
    void runRemove();
    void runCancel();
    /// How every action on a slot ends: with none chosen, and all redrawn.
    void cancelEquip();

    Scene_Menu& mySMM;
    int select = 0;
    Ref<Node> layerPortrait;
    Ref<Window_Selection> wSlots;
    Ref<Window_Stats> wStats;
    Ref<Node> layerList;
    Ref<Window_Object_Frame> wObjects;
    Ref<Window_Hero_Arrows> wHeroes;
};
