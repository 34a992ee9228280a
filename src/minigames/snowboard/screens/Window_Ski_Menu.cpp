/*
 * Builds the whole menu in its constructor: a panel and, for each track, a button with the best
 * time and a medal if there is one. The times are read just then, so a new record shows only in a
 * menu built afterwards.
 */
#include "minigames/snowboard/screens/Window_Ski_Menu.h"

#include "core/DB_Data.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "minigames/snowboard/DB_Ski.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Button.h"

namespace {
constexpr Point PANEL = {144, 64};
constexpr Rect TITLE = {0, 16, 512, 32};
constexpr Rect RULES = {0, 52, 512, 40};
constexpr Point FIRST_TRACK = {160, 100};
/// From its track's button.
constexpr Point MEDAL = {-44, 15};
} // namespace

Window_Ski_Menu::Window_Ski_Menu(const std::function<void(int track)>& runTrack) {
    moveTo(PANEL);
    add<Picture>("fMenuStatus");
    add<Picture>("ski-menu-trim");
    add<Window_Text>("SNOWBOARD XTREME!", TITLE, Window_Text::DOUBLECENTER);
    add<Window_Text>("Reach the finish line with the best time possible.\nChoose a level:", RULES, Window_Text::CENTER);

    for (int track = 1; track <= DB_Ski::NUM_TRACK; ++track) {
        const int best = party().getArrSkiTrack(track);
        // The rows are one button height apart, with track 1 at y 100.
        const auto button =
            add<Window_Button>(DB_Ski::getTrackName(track), FIRST_TRACK.x,
                               FIRST_TRACK.y + (track - 1) * Window_Button::HEIGHT, Window_Button::LARGE);
        button->setDescription("Best: " + DB_Data::parseTime(best));
        // Copies the callback, because the parameter is only a reference and the clicks come after
        // the constructor has ended.
        listen(*button, Pointer::Click, [runTrack, track] { runTrack(track); });
        if (const auto medal = DB_Ski::medalFor(track, best))
            add<Clip>(DB_Ski::getMedal(*medal))->moveTo(button->position() + MEDAL);
    }
}
