/*
 * Builds a one-column menu whose three buttons report RESUME, RETRY or EXIT, and gives it the
 * focus.
 */
#include "minigames/defence/screens/Window_Rts_Defend_Menu.h"

#include "runtime/display/Picture.h"

namespace {
constexpr Point PLACE = {336, 128};
} // namespace

Window_Rts_Defend_Menu::Window_Rts_Defend_Menu() : Window_Selection(1, PLACE.x, PLACE.y) {
    add<Picture>("rts-menu-panel");
    addMedium("RESUME", RESUME);
    addMedium("RETRY", RETRY);
    addMedium("EXIT", EXIT);
    focus(true);
}
