#pragma once

#include "runtime/display/Node.h"

/// The stretch of an HP bar that has just been lost or gained. It shrinks toward the bar's new end and removes itself.
class Game_Bar_Animate : public Node {
public:
    /// `diff` is the signed change as a share of the maximum, `curr` the length of the filling after it, and the
    /// position is the bar's. `big` is for the boss's bar.
    Game_Bar_Animate(double diff, double curr, double posX, double posY, bool big = false);
};
