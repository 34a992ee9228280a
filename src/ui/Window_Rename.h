#pragma once

#include "ui/Window_Text.h"

/// Lets the player type a name for a hero, beside the hero's portrait.
class Window_Rename : public Node {
public:
    explicit Window_Rename(int heroID);

    /// Gives the hero the name exactly as it was typed.
    void changeName();

private:
    int myHeroID;
    Ref<Window_Text> txtName;
};
