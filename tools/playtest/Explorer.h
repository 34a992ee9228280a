#pragma once

#include "playtest/Rig.h"
#include "world/screens/Scene_Dungeon.h"

/// Walks the hero through the dungeon on the screen, by holding the pointer as a player would.
class Explorer {
public:
    enum class Goal { Chest, Enemy, StartDoor, EndDoor };

    explicit Explorer(Rig& rig) : myRig(rig) {}

    /// Walks until the goal is reached or the room is paused: by a battle, a cutscene or a door. Answers false at once
    /// when the floor has no such goal left, such as a chest that can be opened. Throws when the hero is stuck.
    bool walkTo(Goal goal);

private:
    Rig& myRig;
};
