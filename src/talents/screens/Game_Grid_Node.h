#pragma once

#include "ui/Window_Button.h"

/// One socket on a talent grid. It is only there to be looked at.
class Game_Grid_Node : public Window_Button {
public:
    static constexpr Point CENTRE = {32, 32};

    Game_Grid_Node(int id, Point place, std::string_view icon)
        : Window_Button("", place.x, place.y, TALENT, icon), myID(id) {
        handCursor = false;
    }

    /// Looks learned, current or out of reach, given how many nodes of the grid are learned.
    void showProgress(int learned) {
        if (myID < learned)
            turnMeh();
        else if (myID == learned)
            turnOn();
        else
            turnDisabled();
    }

private:
    int myID;
};
