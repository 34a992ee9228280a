#pragma once

#include "runtime/display/Node.h"

/// The pet in battle: it drops onto the enemies, bounces, fades, and removes itself.
class Game_Pet_Effect : public Node {
public:
    Game_Pet_Effect();
};
