#pragma once

#include "core/Game_Inventory.h"
#include "ui/Double_Click.h"
#include "ui/Window_Base.h"

class Window_Number;
class Window_Object_Frame_Tabs;
class Window_Stats;
class Window_Town_Frame;

/// Buying from a town's stock, or selling from the party's bags.
class Window_Shop : public Window_Base {
public:
    enum Mode : int { BUY, SELL };

    Window_Shop(Window_Base* parentWindow, Mode mode, int town);

    void destroy() override { destroyBase(); }

private:
    void createInventory(int town);
    void createStepper();
    void selectObject();
    void refreshPrice();
    void runSelect();
    void buy(Game_Inventory ware);
    void sell(Game_Inventory entry);

    Mode myMode;
    /// Begins with a sale that hands the selection on to something else.
    Double_Click mySellOut;
    Ref<Window_Town_Frame> wFrame;
    Ref<Window_Stats> wStats;
    Ref<Window_Object_Frame_Tabs> wObjects;
    Ref<Window_Number> wQuantity;
    Ref<Window_Text> txtTotal;
    Ref<Window_Button> bSelect;
};
