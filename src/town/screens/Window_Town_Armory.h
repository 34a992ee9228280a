#pragma once

#include "ui/Window_Base.h"

class Game_Hero;
class Window_Selection;
class Window_Town_Frame;

/// The forge, where the pieces that the party wears are raised by a level or into their next tier.
class Window_Town_Armory : public Window_Base {
public:
    explicit Window_Town_Armory(Window_Base* parentWindow);

    void destroy() override { destroyBase(); }

private:
    static constexpr int NO_SLOT = -1;

    Game_Hero& chosenHero() const;
    void chooseHero(int place);
    void chooseSlot(int slot);
    void showSlots();
    void showStats();
    void upgradeEquip();

    int myHeroSelect = 0;
    int myEquipSelect = NO_SLOT;
    Ref<Window_Town_Frame> wFrame;
    Ref<Window_Selection> wHeroes;
    Ref<Window_Selection> wSlots;
    Ref<Node> layerPreview;
};
