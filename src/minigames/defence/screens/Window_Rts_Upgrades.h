#pragma once

#include "ui/Window_Base.h"

/// The party's mercenaries, each with its description and its coupon.
class Window_Rts_Upgrades : public Window_Base {
public:
    explicit Window_Rts_Upgrades(Window_Base& levelMenu);

    void destroy() override { destroyBase(); }

private:
    void show(int type);

    std::vector<int> arrTowers;
    std::vector<int> arrUpgrades;
    Ref<Node> myDetails;
};
