/*
 * Shows a stepper for each of the three volumes and one for the message speed. Each stepper
 * reports the index of a choice, and a small function turns it into the setting and stores it at
 * once. The window works on the settings of Game_System directly, so there is nothing to confirm
 * or undo.
 */
#include "core/screens/Window_Menu_Options.h"

#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Stepper.h"

namespace {
constexpr Point FIRST_VOLUME = {128, 96};
constexpr Point MESSAGE_SPEED = {512, 96};
constexpr Point LABEL_OFFSET = {-64, 16};
constexpr double ROW_PITCH = 64;
constexpr double VOLUME_STEP = 10;
} // namespace

Window_Menu_Options::Window_Menu_Options(Window_Base* parentWindow, std::function<void()> closed)
    : Window_Framed("Options", parentWindow), myClosed(std::move(closed)) {
    add<Picture>("fMenuOptions");

    addVolume("Music\nVolume", 0, Game_System::opVolMus(), Game_System::setOpVolMus);
    addVolume("S. E.\nVolume", 1, Game_System::opVolSnd(), Game_System::setOpVolSnd);
    addVolume("Voice\nVolume", 2, Game_System::opVolVce(), Game_System::setOpVolVce);
    // Speeds count from 1 and choices from 0: speed 3 shows index 2, "NORMAL". A speed of 0 is
    // raised to 1 first and shows "SLOWEST".
    addStepper("Message\nSpeed", MESSAGE_SPEED, {"SLOWEST", "SLOW", "NORMAL", "FAST", "FASTEST"},
               std::max(Game_System::opMsgSpd, 1) - 1, [](int index) {
                   Game_System::playSoundClick();
                   Game_System::opMsgSpd = index + 1;
               });
    focus(true);
}

void Window_Menu_Options::addVolume(std::string_view label, int row, double percent, void (*set)(double)) {
    // Row 2 lies at y = 96 + 2 * 64 = 224. The percentage is cut down to whole steps: 75 shows as
    // "7", 100 as "FULL", and values outside 0 to 100 are clamped so that the index fits the
    // eleven choices.
    addStepper(label, FIRST_VOLUME + Point{0, row * ROW_PITCH},
               {"OFF", "1", "2", "3", "4", "5", "6", "7", "8", "9", "FULL"},
               static_cast<int>(std::clamp(percent, 0.0, 100.0) / VOLUME_STEP), [set](int index) {
                   // Changing any volume ends the mute, even a change to "OFF". It comes before
                   // the new value is set.
                   Game_System::setMute(false);
                   Game_System::playSoundClick();
                   set(index * VOLUME_STEP);
               });
}

void Window_Menu_Options::addStepper(std::string_view label, Point place, std::vector<std::string> choices, int index,
                                     std::function<void(int)> changed) {
    add<Window_Text>(label, place.x + LABEL_OFFSET.x, place.y + LABEL_OFFSET.y);
    // The listener owns the function from here on, as both the caller's and this parameter are
    // moved.
    listen(*add<Window_Stepper>(std::move(choices), index, place.x, place.y), Game_Event::PROMPT_ANS,
           [changed = std::move(changed)](const Game_Event& e) { changed(e.value()); });
}

void Window_Menu_Options::destroy() {
    destroyBase();
    retire();
    // The callback is taken out of the member before it runs, so it runs once even if it leads
    // back here or destroy() is called again.
    if (myClosed)
        std::exchange(myClosed, {})();
}
