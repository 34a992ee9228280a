#pragma once

#include "ui/Window_Framed.h"

/// The party's mercenaries, each with its description and its coupon.
class Window_Rts_Upgrades : public Window_Framed {
public:
    explicit Window_Rts_Upgrades(Window_Base& levelMenu);

private:
    void show(int type);

    std::vector<int> arrTowers;
    std::vector<int> arrUpgrades;
    Ref<Node> myDetails;
};
