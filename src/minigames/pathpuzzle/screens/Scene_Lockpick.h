#pragma once

#include "runtime/display/Node.h"
#include "world/Dungeon_Spot.h"
#include "world/Game_Treasure.h"

/// Opens a guarded chest by its lock puzzle, and puts the party back in the room that it came from.
class Scene_Lockpick : public Node {
public:
    Scene_Lockpick(int chest, const Dungeon_Spot& spot);

private:
    void pathWin();
    /// The screen that shows what the chest held.
    void buildExit();
    void exitToDungeon();

    Game_Treasure treasure;
    Dungeon_Spot mySpot;
};
