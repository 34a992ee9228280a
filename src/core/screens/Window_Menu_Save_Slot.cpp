/*
 * Draws one slot of the save and load windows. Save_Slot reads the contents, and its state decides
 * the look: a good slot shows portraits, date and progress, while an empty or damaged one gets a
 * notice in the middle. The slot's name stands above in all three cases.
 */
#include "core/screens/Window_Menu_Save_Slot.h"

#include "core/saves/Save_Slot.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Text.h"
#include "units/DB_Hero.h"

#include <cstdio>
#include <ctime>

namespace {

constexpr Point TITLE = {8, 8};
constexpr Point PROGRESS = {128, 8};
constexpr Point FIRST_PORTRAIT = {12, 32};
constexpr double PORTRAIT_PITCH = 68;
constexpr Point DATE = {16, 92};
constexpr Rect NOTICE = {8, 32, 352, 48};
constexpr Rgb DAMAGED_COLOUR = 0xff8080;

/// "1/31/2026 9:05 PM", in the local time.
std::string shortDate(Date date) {
    // The date counts milliseconds and time_t seconds.
    const std::time_t seconds = date / 1000;
    std::tm local{};
    // A time that cannot be converted gives an empty text.
    if (!localtime_r(&seconds, &local))
        return {};
    char text[80];
    // Months count from 0 and years from 1900, so both are shifted. The hour goes from 24 to 12: 0
    // gives (0 + 11) % 12 + 1 = 12, 13 gives 1, and 12 stays 12 but with "PM".
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d %s", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                  (local.tm_hour + 11) % 12 + 1, local.tm_min, local.tm_hour < 12 ? "AM" : "PM");
    return text;
}

} // namespace

Window_Menu_Save_Slot::Window_Menu_Save_Slot(int slot) : mcBG(add<Clip>("fMenuSaveSlot")) {
    hitAsWhole = handCursor = true;
    turnOff();
    add<Window_Text>("[" + nameOf(slot) + "]", TITLE.x, TITLE.y);

    const Save_Slot contents(slot);
    switch (contents.getState()) {
    case Save_Slot::State::Good: setupButton(contents); break;
    case Save_Slot::State::Empty: add<Window_Text>("EMPTY", NOTICE, Window_Text::DOUBLECENTER); break;
    case Save_Slot::State::Damaged:
        add<Window_Text>("DAMAGED", NOTICE, Window_Text::DOUBLECENTER)->colour = DAMAGED_COLOUR;
        break;
    }
}

std::string Window_Menu_Save_Slot::nameOf(int slot) {
    // The player's files are numbered from 1, one below the slot: slot 2 is "SAVE FILE 1".
    return slot == Save_Slot::AUTOSAVE ? "AUTOSAVE" : "SAVE FILE " + std::to_string(slot - 1);
}

void Window_Menu_Save_Slot::setupButton(const Save_Slot& contents) {
    // Portraits stand 68 apart, at x = 12, 80, 148 and so on, in the order of the party; an empty
    // party leaves the row bare.
    double portraitX = FIRST_PORTRAIT.x;
    for (const int hero : contents.getParty()) {
        add<Picture>(DB_Hero::getHeroPortrait(hero), portraitX, FIRST_PORTRAIT.y);
        portraitX += PORTRAIT_PITCH;
    }
    add<Window_Text>(shortDate(contents.getDate()), DATE.x, DATE.y);
    add<Window_Text>(contents.getProgress(), PROGRESS.x, PROGRESS.y);
}
