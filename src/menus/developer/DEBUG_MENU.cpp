/*
 * Lays two buttons over a titled background whose exit button runs the caller's callback; a click
 * on GIVE adds a fresh WINDOW_DEBUG_GIVE as a child of this menu.
 */
#include "menus/developer/DEBUG_MENU.h"

#include "menus/developer/WINDOW_DEBUG_GIVE.h"

namespace {
constexpr Point CALCULATOR = {64, 64};
constexpr Point GIVE = {64, 128};
} // namespace

DEBUG_MENU::DEBUG_MENU(std::function<void()> exit) {
    listen(add<Window_Menu_Background>("DEBUG")->getExitButton(), Pointer::Click, std::move(exit));
    add<Window_Button>("CALCULATOR", CALCULATOR.x, CALCULATOR.y);
    listen(*add<Window_Button>("GIVE", GIVE.x, GIVE.y), Pointer::Click, [this] { add<WINDOW_DEBUG_GIVE>(); });
}
