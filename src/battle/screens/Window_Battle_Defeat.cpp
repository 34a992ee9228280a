/*
 * Shows the gold lost in a defeat and waits for the player to leave. It displays the penalty
 * without deducting it, and where the party goes is up to the exit callback.
 */
#include "battle/screens/Window_Battle_Defeat.h"

#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Button.h"
#include "units/Game_Hero.h"

namespace {

constexpr Point PLACE = {144, 64};
constexpr Rect TITLE = {0, 64, 512, 64};
constexpr Rect MESSAGE = {0, 128, 512, 64};
constexpr Point ESCAPE_BUTTON = {192, 240};

} // namespace

Window_Battle_Defeat::Window_Battle_Defeat(int goldPenalty, std::function<void()> exit) {
    moveTo(PLACE);
    add<Picture>("fMenuStatus");
    add<Picture>("defeat-ornament");
    add<Window_Text>("DEFEAT!", TITLE, Window_Text::DOUBLECENTER);
    add<Window_Text>("The party lost " + std::to_string(goldPenalty) + " Gold,\nbut managed to escape safely.", MESSAGE,
                     Window_Text::CENTER);
    listen(*add<Window_Button>("ESCAPE", ESCAPE_BUTTON.x, ESCAPE_BUTTON.y), Pointer::Click, [exit = std::move(exit)] {
        Game_System::playSoundClick();
        // The healing happens on the click and before exit, so the heroes are already restored
        // when the next scene is built.
        for (const auto& hero : Game_System::Hero)
            hero->healAll();
        exit();
    });
}
