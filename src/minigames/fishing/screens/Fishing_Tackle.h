#pragma once

#include "minigames/fishing/Game_Fishing.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"

/// The angler, his line, and whatever is at the end of it.
class Fishing_Tackle : public Node {
public:
    /// From the cast to the splash.
    static constexpr double FLIGHT_MS = 2000;

    Fishing_Tackle();

    /// Swings the rod and sends the bobber out to this distance.
    void cast(double distance);
    /// Follows the line as it is reeled in.
    void show(const Game_Fishing& game);
    void leaveWater(bool withSplash);

private:
    void drawLine();

    Ref<Clip> myFish;
    Ref<Clip> myBobber;
    Ref<Clip> myFlyingBobber;
    Ref<Shape> myLine;
    Ref<Clip> myAngler;
};
