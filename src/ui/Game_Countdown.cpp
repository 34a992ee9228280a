#include "ui/Game_Countdown.h"

namespace {
constexpr std::string_view CALLS[] = {"3", "2", "1", "GO!"};
constexpr Rect TEXT_BOX = {-96, -28, 192, 56};
constexpr double TEXT_SIZE = 40;
constexpr double TEXT_OUTLINE = 3;
constexpr Rgb GO_COLOUR = 0xffd45e;
} // namespace

Game_Countdown::Game_Countdown(Point centre, std::function<void()> start)
    : myText(add<Window_Text>("", TEXT_BOX, Window_Text::DOUBLECENTER)), myStart(std::move(start)) {
    moveTo(centre);
    myText->setSize(TEXT_SIZE);
    myText->setOutline(TEXT_OUTLINE);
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
    tween(*myText, &Node::y, TEXT_BOX.y - 16, TEXT_BOX.y, 0.4, Ease::BounceOut);
}
