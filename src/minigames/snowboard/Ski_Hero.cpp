/*
 * Keeps the rider's pose and a jump that counts down by one frame with each call of fly, which
 * also raises and lowers the drawn lift. While the count runs, leaning has no effect.
 */
#include "minigames/snowboard/Ski_Hero.h"

#include "minigames/snowboard/DB_Ski.h"

namespace {
constexpr int SIZE = 32;
constexpr double RIDING_HEIGHT = 128;
constexpr int HIGHEST_LIFT = 32;
constexpr int LIFT_STEP = 4;
/// The rider starts to come down when fewer frames than this are left.
constexpr int DESCENT_FRAMES = 16;
} // namespace

Ski_Hero::Ski_Hero() : Ski_Unit(T_HERO, "mcSkiHero", SIZE, SIZE) {
    place(DB_Ski::ROOM_WIDTH / 2.0, RIDING_HEIGHT);
}

void Ski_Hero::lean(Anim anim) {
    if (!isJump())
        myAnim = anim;
}

void Ski_Hero::jumpHero(int dis) {
    animJump();
    // With a dis of 20 the jump lasts 40 frames: the lift reaches 32 in the first 8, holds, and
    // comes down in steps of 4 once 15 are left.
    myJump = 2 * dis;
    myJumpDis = dis;
    myLift = 0;
}

void Ski_Hero::fly() {
    if (!isJump()) {
        // The jump pose is dropped on the call after the count ran out, when leaning works again.
        if (myAnim == ANIM_JUMP)
            animNorm();
        return;
    }
    --myJump;
    if (myJump > myJumpDis && myLift < HIGHEST_LIFT)
        myLift += LIFT_STEP;
    else if (myJump < myJumpDis && myJump < DESCENT_FRAMES && myLift > 0)
        myLift -= LIFT_STEP;
}
