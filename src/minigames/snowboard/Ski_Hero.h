#pragma once

#include "minigames/snowboard/Ski_Unit.h"

/// The rider, who keeps to one height while the slope goes by.
class Ski_Hero : public Ski_Unit {
public:
    enum Anim : int { ANIM_NORM, ANIM_LEFT, ANIM_RIGHT, ANIM_JUMP };

    Ski_Hero();

    Anim anim() const { return myAnim; }
    // These three are ignored in the air.
    void animNorm() { lean(ANIM_NORM); }
    void animLeft() { lean(ANIM_LEFT); }
    void animRight() { lean(ANIM_RIGHT); }

    /// Leaves the ground for twice `dis` frames.
    void jumpHero(int dis);
    bool isJump() const { return myJump > 0; }
    /// One frame of the jump, if there is one.
    void fly();
    /// How far above the snow the rider is drawn.
    int lift() const { return myLift; }

private:
    void lean(Anim anim);
    void animJump() { myAnim = ANIM_JUMP; }

    Anim myAnim = ANIM_NORM;
    int myJump = 0;
    int myJumpDis = 0;
    int myLift = 0;
};
