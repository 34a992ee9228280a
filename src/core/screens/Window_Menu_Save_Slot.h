#pragma once

#include "runtime/display/Clip.h"

class Save_Slot;

/// The card that shows what one save slot holds: its party, date and chapter, or that it is empty or damaged.
class Window_Menu_Save_Slot : public Node {
public:
    explicit Window_Menu_Save_Slot(int slot);

    /// What the player calls a slot: "AUTOSAVE", "SAVE FILE 1".
    static std::string nameOf(int slot);

    void turnOn() { mcBG->gotoAndStop("enabled"); }
    void turnOff() { mcBG->gotoAndStop("disabled"); }

private:
    void setupButton(const Save_Slot& contents);

    Ref<Clip> mcBG;
};
