#include "ui/Game_Countdown.h"

namespace {
constexpr std::string_view CALLS[] = {"3", "2", "1", "GO!"};
constexpr Rgb GO_COLOUR = 0xffd45e;
} // namespace

Game_Countdown::Game_Countdown(const Rect& box, std::function<void()> start)
    : myText(add<Window_Text>("", box, Window_Text::DOUBLECENTER)), myStart(std::move(start)) {
    every(1000, [this] { tick(); });
}

void Game_Countdown::tick() {
    if (myTicks == std::size(CALLS)) {
        retire();
        myStart();
        return;
    }
    myText->setText(CALLS[myTicks++]);
    if (myTicks == std::size(CALLS))
        myText->colour = GO_COLOUR;
}
