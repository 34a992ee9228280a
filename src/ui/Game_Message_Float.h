#pragma once

#include "runtime/display/Node.h"

#include <string_view>

/// A short message on a greyed plate, centred on a point. It drifts up for two seconds and removes itself.
class Game_Message_Float : public Node {
public:
    explicit Game_Message_Float(std::string_view message, double posX = 0, double posY = 0);

    void destroy() { retire(); }

private:
    void drift();

    int myFramesLeft = 60;
};
