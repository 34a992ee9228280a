/*
 * Lays out the result of a finished run as it was handed in; nothing is recorded here. The medal
 * and the reward are optional and checked separately, so the panel can show both, one or neither.
 * The CONTINUE button leads on through the callback.
 */
#include "minigames/snowboard/screens/Window_Ski_Win.h"

#include "core/DB_Data.h"
#include "core/DB_Object.h"
#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Object_Button.h"

namespace {
constexpr Point PANEL = {144, 64};
constexpr Rect TITLE = {0, 20, 512, 88};
constexpr Point MEDAL = {256, 172};
constexpr Point MEDAL_BESIDE_REWARD = {150, 172};
constexpr double MEDAL_SCALE = 2;
constexpr double MEDAL_RADIUS = 16 * MEDAL_SCALE;
constexpr Rect REWARD_LABEL = {224, 122, 192, 20};
constexpr Point REWARD = {224, 144};
constexpr Point CONTINUE_BUTTON = {192, 236};
} // namespace

Window_Ski_Win::Window_Ski_Win(int track, int time, const DB_Ski::Result& result, std::function<void()> closed) {
    moveTo(PANEL);
    add<Picture>("fMenuStatus");
    add<Picture>("ski-menu-trim");
    add<Window_Text>(DB_Ski::getTrackName(track) + " FINISHED!\nTOTAL TIME:\n" + DB_Data::parseTime(time), TITLE,
                     Window_Text::DOUBLECENTER);

    if (result.medal) {
        const Point centre = result.reward ? MEDAL_BESIDE_REWARD : MEDAL;
        add<Clip>("ski-medal-rays", centre.x, centre.y);
        // The medal is placed by its corner, half its enlarged size from the centre: without a
        // reward that is 256 - 32 = 224 and 172 - 32 = 140.
        add<Clip>(DB_Ski::getMedal(*result.medal), centre.x - MEDAL_RADIUS, centre.y - MEDAL_RADIUS)
            ->setScale(MEDAL_SCALE);
    }
    if (result.reward) {
        add<Window_Text>("REWARD:", REWARD_LABEL, Window_Text::CENTER);
        const auto reward = add<Window_Object_Button>(DB_Object::getObject(*result.reward), REWARD.x, REWARD.y);
        reward->setQuantity(1);
        reward->turnDisabled();
    }

    listen(*add<Window_Button>("CONTINUE", CONTINUE_BUTTON.x, CONTINUE_BUTTON.y), Pointer::Click,
           [this, closed = std::move(closed)] {
               // The window retires before the callback, which may build the next screen.
               retire();
               Game_System::playSoundClick();
               closed();
           });
}
