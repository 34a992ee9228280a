/*
 * Shows an achievement's button by moving the whole node: the button sits just below the screen,
 * and a negative y lifts it into view. One tween raises the node once it is added, a count of
 * frames runs beside it, and a second tween lowers the node again.
 */
#include "core/screens/Game_Achievement_Popup.h"

#include "core/DB_Achievements.h"
#include "core/Game_System.h"
#include "ui/Window_Object_Button.h"

namespace {
constexpr Point BELOW_SCREEN = {32, Game_System::GAME_PIXEL_HEIGHT};
constexpr double RAISED = -Window_Button::HEIGHT;
constexpr double SLIDE_SECONDS = 2;
} // namespace

Game_Achievement_Popup::Game_Achievement_Popup(int id) {
    takesPointer = false;
    Game_System::playSound("Sound_Achievement");
    // An id without an achievement shows a blank Game_Object instead of failing.
    add<Window_Object_Button>(DB_Achievements::getAchievement(id).value_or(Game_Object()), BELOW_SCREEN.x,
                              BELOW_SCREEN.y)
        ->setDescription("[Achievement]");
    listen(*this, Added, [this] { tween(*this, &Node::y, 0, RAISED, SLIDE_SECONDS, Ease::StrongOut); });
    onFrame(&Game_Achievement_Popup::countDown);
}

void Game_Achievement_Popup::countDown() {
    // The count drops after the test: 90 calls return here, and the 91st finds 0 and goes on.
    if (myFramesLeft-- > 0)
        return;
    // Without this the next frame would start the slide again.
    offFrame(&Game_Achievement_Popup::countDown);
    tween(*this, &Node::y, RAISED, 0, SLIDE_SECONDS, Ease::StrongOut).then([this] { retire(); });
}
