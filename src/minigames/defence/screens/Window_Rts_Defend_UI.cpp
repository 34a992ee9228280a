/*
 * Lays out the purse, the gold text and the MENU button; the text stays empty until refreshGold()
 * is first called.
 */
#include "minigames/defence/screens/Window_Rts_Defend_UI.h"

#include "runtime/display/Picture.h"

namespace {
constexpr Point GOLD_TEXT = {64, 8};
constexpr Point MENU_BUTTON = {736, 384};
} // namespace

Window_Rts_Defend_UI::Window_Rts_Defend_UI() {
    add<Picture>("rts-purse", GOLD_TEXT.x, GOLD_TEXT.y)->takesPointer = false;
    txtGold = add<Window_Text>("", GOLD_TEXT.x, GOLD_TEXT.y);
    addSmall("MENU", MENU).moveTo(MENU_BUTTON);
    focus(true);
}
