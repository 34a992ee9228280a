#include "ui/Game_Float.h"

namespace {
constexpr double RISE = 32;
constexpr double SECONDS = 2;
} // namespace

Game_Float::Game_Float() {
    takesPointer = false;
    listen(*this, Added, [this] { rise(); });
}

void Game_Float::rise() {
    unlisten(*this, Added);
    // The tween moves an offset, so that whoever adds it can still place it afterwards.
    tween(*this, &Game_Float::myRisen, 0, RISE, SECONDS, Ease::StrongOut).then([this] { retire(); });
    onFrame([this, shown = 0.0]() mutable { y -= myRisen - std::exchange(shown, myRisen); });
}
