#pragma once

#include "runtime/display/Node.h"

class Game_DCell;
class Game_Exploration;

/// The rooms that the party has seen, with the one it is in at 64, 64.
class Game_DMiniMap : public Node {
public:
    Game_DMiniMap() { takesPointer = false; }

    /// Five by five rooms on a panel.
    void refreshMM(const Game_Exploration& exploration);
    /// The whole floor, and no panel.
    void refreshLargeMM(const Game_Exploration& exploration);

private:
    void createMap(const Game_Exploration& exploration, int reach);
    void addRoom(const Game_DCell& cell, std::string_view icon, Point at);
};
