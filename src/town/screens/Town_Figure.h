#pragma once

#include "runtime/display/Clip.h"

/// An enemy's battler on show outside a battle, shrunk if need be to the room that it is given.
class Town_Figure : public Clip {
public:
    enum Placement { CENTRED, STANDING };

    Town_Figure(std::string_view battler, const Rect& room, Placement placement = CENTRED) : Clip(battler) {
        const Rect body = bounds();
        const double scale = std::min({1.0, room.width / body.width, room.height / body.height});
        setScale(scale);
        x = room.centre().x - body.centre().x * scale;
        y = placement == STANDING ? room.bottom() - body.bottom() * scale : room.centre().y - body.centre().y * scale;
    }
};
