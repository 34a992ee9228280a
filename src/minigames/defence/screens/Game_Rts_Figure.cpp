/*
 * Shows a unit by following it: update copies its position and, for a fighter, changes the loop
 * when its status changes. Attacks and death are played on the same clip, mc, while umc beneath it
 * holds the selection mark.
 */
#include "minigames/defence/screens/Game_Rts_Figure.h"

#include "minigames/defence/RtsIds.h"
#include "runtime/display/Shape.h"

namespace {
// Indexed by the fighter's Anim, so the order has to match that enum.
constexpr std::string_view loops[] = {"stand", "left", "right"};
constexpr double RECOIL = 10;
} // namespace

Game_Rts_Figure::Game_Rts_Figure(std::shared_ptr<const Game_Rts_Unit> unit)
    : myUnit(std::move(unit)), umc(add<Node>()), mc(add<Clip>(myUnit->clip)) {
    umc->takesPointer = mc->takesPointer = false;
    moveTo(myUnit->position);
}

Game_Rts_Figure::Game_Rts_Figure(const std::shared_ptr<const Game_Rts_Char>& fighter)
    : Game_Rts_Figure(std::shared_ptr<const Game_Rts_Unit>(fighter)) {
    myFighter = fighter.get();
    add<Shape>(fighter->hitArea, 0x000000, 0);
}

void Game_Rts_Figure::update() {
    moveTo(myUnit->position);
    if (!myFighter)
        return;
    // Starting the loop on every update would hold it at its first frame.
    if (myAnim != myFighter->animStatus()) {
        myAnim = myFighter->animStatus();
        mc->gotoAndPlay(loops[myAnim]);
    }
}

void Game_Rts_Figure::select(bool selected) {
    umc->removeAllChildren();
    if (selected)
        umc->add<Clip>("mcRtsTowerSelect");
}

void Game_Rts_Figure::turnAround() {
    // Mirrored about its origin, the clip would lie over the cell to the left; the shift brings it
    // back.
    mc->scaleX = -1;
    mc->x = Rts_Grid::GRID_SIZE;
}

void Game_Rts_Figure::animAttack() {
    // A fighter that is still walking now differs from myAnim, so the next update takes up its
    // walk again.
    myAnim = Game_Rts_Char::ANIM_STAND;
    if (mc->hasLabel("attack"))
        mc->gotoAndPlay("attack");
    else
        animHit();
}

void Game_Rts_Figure::animHit() {
    // Without an attack animation the clip jerks instead, from x = 0 to -10 and back.
    tween(*mc, &Node::x, mc->x, mc->x - RECOIL, 0.1, Ease::StrongOut).then([this] {
        tween(*mc, &Node::x, mc->x, mc->x + RECOIL, 0.5, Ease::ElasticOut);
    });
}

void Game_Rts_Figure::animDEATH() {
    if (!mc->hasLabel("death"))
        return retire();
    takesPointer = false;
    select(false);
    mc->gotoAndPlay("death");
    listen(*mc, Clip::FrameEntered, [this] {
        if (mc->onLastFrame())
            retire();
    });
}
