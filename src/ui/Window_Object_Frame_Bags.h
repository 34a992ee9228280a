#pragma once

#include "ui/Window_Object_Frame_Tabs.h"

/// The base of the views of the party's bags. A category is a kind of object; tWEAPON stands for all equipment.
class Window_Object_Frame_Bags : public Window_Object_Frame_Tabs {
protected:
    /// Keepsakes are the key items and the pet's things.
    Window_Object_Frame_Bags(Window_Text& helpText, Type type, const Game_Hero* owner, bool enableKeys,
                             bool withKeepsakes);

private:
    List listOf(int category) const override;
    void sortBy(int mode) override;
};
