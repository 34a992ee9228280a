#pragma once

#include "ui/Window_Object_Frame_Tabs.h"

#include <map>

/// A shop's wares, with a tab for each kind that it sells.
class Window_Object_Frame_Buy : public Window_Object_Frame_Tabs {
public:
    /// The wares by DB_Object::Type. Every shop has tHEAL.
    using Stock = std::map<int, List>;

    Window_Object_Frame_Buy(Stock stock, Window_Text& helpText, Type type = tBUY, const Game_Hero* owner = nullptr,
                            bool enableKeys = false);

private:
    List listOf(int category) const override { return myStock.at(category); }

    Stock myStock;
};
