#pragma once

#include "core/party/Party_Bags.h"
#include "ui/Window_Object_Frame_Bags.h"

/// All of the party's bags, with tabs that sort them for good.
class Window_Object_Frame_Inventory : public Window_Object_Frame_Bags {
public:
    explicit Window_Object_Frame_Inventory(Window_Text& helpText, Type type = tMENU, const Game_Hero* owner = nullptr,
                                           bool enableKeys = false)
        : Window_Object_Frame_Bags(helpText, type, owner, enableKeys, true) {
        addSortTabs({{"TYPE", Party_Bags::SORT_CAT}, {"A-Z", Party_Bags::SORT_AZ}, {"NUM", Party_Bags::SORT_LVL}});
    }
};
