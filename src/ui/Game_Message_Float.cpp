/*
 * Lifts a disabled button a little each frame until its frames run out.
 */
#include "ui/Game_Message_Float.h"

#include "ui/Window_Button.h"

namespace {
constexpr double RISE_PER_FRAME = 0.5;
}

Game_Message_Float::Game_Message_Float(std::string_view message, double posX, double posY) {
    takesPointer = false;
    const auto plate = add<Window_Button>(message, 0, 0, Window_Button::LARGE);
    plate->centreOn(posX, posY);
    plate->turnDisabled();
    onFrame(&Game_Message_Float::drift);
}

void Game_Message_Float::drift() {
    // Sixty calls at 0.5 raise it by 30 pixels, and the next one removes it.
    if (myFramesLeft-- > 0)
        y -= RISE_PER_FRAME;
    else
        destroy();
}
