/*
 * Draws the angler, bobber, fish and line for a Game_Fishing that it only reads. cast() plays the
 * throw on timers, show() follows the game's distance, and leaveWater() hides the bobber and the
 * fish. The methods share their state through the clips' visibility: drawLine() picks the line's
 * far end by it on each frame, and show() tells a new bite from a running fight by it.
 */
#include "minigames/fishing/screens/Fishing_Tackle.h"

namespace {

constexpr Point ANGLER = {400, 384};
/// The pixels between the angler and the longest cast.
constexpr double MAX_DIST = 320;
constexpr double FISH_ABOVE_BOBBER = 8;
constexpr double FISH_SCALES[] = {1, 1.5, 2}; // by Game_Fish::Size

/// On the picture of the rod.
constexpr Point ROD_TIP = {0, -78};
/// When the swing lets the bobber go.
constexpr double RELEASE_MS = 900;
constexpr int LINE_PIECES = 8;
constexpr double LINE_SAG = 14;
constexpr Rgb LINE_COLOUR = 0xf4fbff;

// Distance 0 lies at the angler and 100 lies 320 pixels above; 50 gives y = 384 - 160 = 224.
Point placeAt(double distance) {
    return {ANGLER.x, ANGLER.y - MAX_DIST * distance / Game_Fishing::FULL};
}

} // namespace

Fishing_Tackle::Fishing_Tackle()
    : myFish(add<Clip>("animFish")), myBobber(add<Clip>("fishBobber")), myFlyingBobber(add<Clip>("fishing-float")),
      myLine(add<Shape>()), myAngler(add<Clip>("mcFishGuy", ANGLER.x, ANGLER.y)) {
    takesPointer = false;
    myFish->visible = myBobber->visible = myFlyingBobber->visible = false;
    onFrame(&Fishing_Tackle::drawLine);
}

void Fishing_Tackle::cast(double distance) {
    const Point target = placeAt(distance);
    myAngler->gotoAndPlay("atk");
    after(RELEASE_MS, [this, target] {
        // The tip is read at the release and not when the throw starts, since the rod may have
        // moved with the animation.
        const Point tip = myAngler->child("rod")->localToGlobal(ROD_TIP);
        const double seconds = (FLIGHT_MS - RELEASE_MS) / 1000;
        myFlyingBobber->visible = true;
        tween(*myFlyingBobber, &Node::x, tip.x, target.x, seconds);
        tween(*myFlyingBobber, &Node::y, tip.y, target.y, seconds, Ease::BackOut);
    });
    after(FLIGHT_MS, [this, target] {
        myFlyingBobber->visible = false;
        myBobber->visible = true;
        myBobber->moveTo(target);
        myBobber->gotoAndPlay(1);
    });
}

void Fishing_Tackle::show(const Game_Fishing& game) {
    myBobber->moveTo(placeAt(game.distance()));
    if (!game.fish())
        return;
    // Only the first call after a bite gets in here; otherwise every call would start both
    // animations over again.
    if (!std::exchange(myFish->visible, true)) {
        myFish->setScale(FISH_SCALES[game.fish()->size]);
        myBobber->gotoAndPlay("bite");
        myAngler->gotoAndPlay("fight");
    }
    myFish->moveTo(myBobber->x, myBobber->y - FISH_ABOVE_BOBBER);
}

void Fishing_Tackle::leaveWater(bool withSplash) {
    if (withSplash) {
        add<Clip>("fishing-splash", myBobber->x, myBobber->y);
        myAngler->gotoAndPlay(1);
    }
    myFish->visible = myBobber->visible = false;
}

void Fishing_Tackle::drawLine() {
    myLine->clear();
    const Clip& bobber = myFlyingBobber->visible ? *myFlyingBobber : *myBobber;
    if (!bobber.visible)
        return;
    const Point tip = myAngler->child("rod")->localToGlobal(ROD_TIP);
    const Point span = bobber.position() - tip;
    const double sag = myFish->visible ? 0 : LINE_SAG;
    // Bends the line sideways in a parabola that is 0 at both ends. At piece 4, t is 0.5 and the
    // shift is the whole sag, 14 pixels; with a fish on, sag is 0 and the line is straight.
    const auto along = [&](int piece) {
        const double t = static_cast<double>(piece) / LINE_PIECES;
        return tip + Point{span.x * t - sag * 4 * t * (1 - t), span.y * t};
    };
    for (int piece = 0; piece < LINE_PIECES; ++piece)
        myLine->line(along(piece), along(piece + 1), 1.2, LINE_COLOUR, 0.85);
}
