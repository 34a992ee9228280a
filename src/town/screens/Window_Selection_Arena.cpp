/*
 * Makes a button for each arena event, five to a page, and pairs it with the value a click
 * reports: the event's index, or LOCKED.
 */
#include "town/screens/Window_Selection_Arena.h"

#include "town/DB_Arena.h"

namespace {

constexpr int EVENTS_PER_PAGE = 5;

Window_Selection_Page::Row createArenaButton(int id, int index) {
    const Game_Arena_Event event = DB_Arena::getEvent(id);
    const bool open = event.isEventOk();
    const std::string label = open ? event.getTitle() : std::to_string(index + 1) + ": ???";
    const auto button = make<Window_Button>(label, 0, 0, Window_Button::LARGE);
    button->turnEnabled(open);
    return {button, open ? index : Window_Selection_Arena::LOCKED};
}

} // namespace

Window_Selection_Arena::Window_Selection_Arena(std::vector<int> events)
    : Window_Selection_Page(std::move(events), EVENTS_PER_PAGE, createArenaButton) {}
