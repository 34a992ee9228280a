#pragma once

#include "runtime/display/Node.h"

/// The toast of an achievement. It slides up at the bottom left, stays three seconds, slides away and removes itself.
class Game_Achievement_Popup : public Node {
public:
    explicit Game_Achievement_Popup(int id);

private:
    void countDown();

    int myFramesLeft = 90;
};
