#pragma once

#include "runtime/display/Clip.h"

/// An enemy's battler on show outside a battle, shrunk if need be to the room that it is given.
class Town_Figure : public Clip {
public:
    enum Placement { CENTRED, STANDING };

    Town_Figure(std::string_view battler, const Rect& room, Placement placement = CENTRED) : Clip(battler) {
        fitInto(room, 1);
        if (placement == STANDING)
            y = room.bottom() - bounds().bottom() * scaleY;
    }
};
