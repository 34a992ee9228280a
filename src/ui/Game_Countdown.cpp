/*
 * Steps through the calls, one a second, then removes itself and runs the callback.
 */
#include "ui/Game_Countdown.h"

namespace {
constexpr std::string_view CALLS[] = {"3", "2", "1", "GO!"};
} // namespace

Game_Countdown::Game_Countdown(const Rect& box, Window_Text::Format format, std::function<void()> start)
    : myText(add<Window_Text>("", box, format)), myStart(std::move(start)) {
    every(1000, [this] { tick(); });
}

void Game_Countdown::tick() {
    // The fifth tick lands here, which leaves "GO!" up for its full second.
    if (myTicks == std::size(CALLS)) {
        retire();
        myStart();
        return;
    }
    myText->setText(CALLS[myTicks++]);
}
