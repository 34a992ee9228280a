#pragma once

#include "ui/Game_Event.h"
#include "ui/Window_Button.h"

class Game_Hero;

/// The two arrows in a menu's bottom corners that go round the party. They dispatch SELECTION_CLICKED with the place
/// that they have reached.
class Window_Hero_Arrows : public Node {
public:
    enum Guests { SKIP_GUESTS, WITH_GUESTS };

    Window_Hero_Arrows(int index, Guests guests);

    Game_Hero& getHero() const;

private:
    void step(int direction);

    int heroIndex;
    Guests myGuests;
};
