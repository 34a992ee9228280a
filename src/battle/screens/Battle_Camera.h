#pragma once

#include "battle/Battle_Field.h"
#include "runtime/display/Node.h"

#include <functional>

/// The battlefield's layer, which moves in for a close-up now and then if the zoom option is on.
class Battle_Camera : public Node {
public:
    /// Sweeps over the enemies, then over the party, calling `reachedParty` between the two; at once if it is off.
    void open(std::function<void()> reachedParty);
    void lookAtCaster(Point caster);
    /// These two follow on from a close-up of the caster, if there was one.
    void lookAtTarget(Point target);
    void lookAtSide(Side side);
    void lookAtVictors();
    void reset();

private:
    void zoom(Point about, double scale);
    Tween pan(Point about, double distance, double seconds);

    bool isZoom = false;
};
