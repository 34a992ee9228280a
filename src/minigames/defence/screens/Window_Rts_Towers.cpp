/*
 * Builds one icon button for each tower type, with its index in the list as its value, and later
 * switches the buttons by what the field allows. checkGold() looks types up by that index, so the
 * field's buildList() must keep the order of the constructor's list.
 */
#include "minigames/defence/screens/Window_Rts_Towers.h"

#include "minigames/defence/DB_Rts.h"
#include "minigames/defence/Game_Rts_Field.h"
#include "runtime/display/Picture.h"

namespace {
constexpr int COLUMNS = 10;
constexpr Point FIRST_BUTTON = {32, 384};
} // namespace

Window_Rts_Towers::Window_Rts_Towers(const std::vector<int>& towers, const std::vector<int>& upgrades)
    : Window_Selection(COLUMNS, FIRST_BUTTON.x, FIRST_BUTTON.y) {
    // The negative x cancels the window's own offset, so the frame starts at x = 0.
    add<Picture>("fRtsTowerFrame", -FIRST_BUTTON.x, 0);
    for (const int type : towers) {
        Window_Button& button = addIcon(DB_Rts::getTowerIcon(type), numButtons());
        button.addIcon("rts-price-tag");
        button.setDescription(std::to_string(DB_Rts::getTower(type, upgrades).gold) + "g");
    }
    focus(true);
}

void Window_Rts_Towers::checkGold(const Game_Rts_Field& field) {
    for (int index = 0; index < numButtons(); ++index) {
        const bool forHire = field.canHire(field.buildList()[index]);
        getButtonArray()[index]->turnEnabled(forHire);
        changeValue(index, forHire ? index : DISABLED);
    }
}
