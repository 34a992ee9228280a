#include "ui/Game_Bar_Animate.h"

#include "runtime/display/Picture.h"

#include <cmath>

namespace {
constexpr double SECONDS = 1;
}

Game_Bar_Animate::Game_Bar_Animate(double diff, double curr, double posX, double posY, bool big) {
    takesPointer = false;
    // Its origin is the bar's new end: a loss lies to the right of that, a gain to the left.
    moveTo(std::trunc(curr + posX), posY);
    const auto stretch = add<Picture>(std::string(diff > 0 ? "mcBarHPPlus" : "mcBarHPMinus") + (big ? "" : "Thin"));
    if (diff > 0)
        stretch->x = -stretch->width();
    scaleX = std::abs(diff);
    listen(*this, Added,
           [this] { tween(*this, &Node::scaleX, scaleX, 0, SECONDS, Ease::StrongOut).then([this] { retire(); }); });
}
