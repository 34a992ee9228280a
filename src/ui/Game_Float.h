#pragma once

#include "runtime/display/Node.h"

/// Something that, once it is added, rises for two seconds and removes itself. Add it and forget it.
class Game_Float : public Node {
public:
    Game_Float();

private:
    void rise();

    double myRisen = 0;
};
