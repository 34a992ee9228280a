#include "minigames/defence/screens/Window_Rts_Towers.h"

#include "minigames/defence/DB_Rts.h"
#include "minigames/defence/Game_Rts_Field.h"
#include "runtime/display/Picture.h"

namespace {
constexpr int COLUMNS = 10;
constexpr Point FIRST_BUTTON = {32, 384};
constexpr double PRICE_Y = 42;
} // namespace

Window_Rts_Towers::Window_Rts_Towers(const std::vector<int>& towers, const std::vector<int>& upgrades)
    : Window_Selection(COLUMNS, FIRST_BUTTON.x, FIRST_BUTTON.y) {
    add<Picture>("fRtsTowerFrame", -FIRST_BUTTON.x, 0);
    for (const int type : towers) {
        Window_Button& button = addIcon(DB_Rts::getTowerIcon(type), numButtons());
        button.addIcon("rts-price-tag");
        // Lower than a button's own second line, which would lie across the mercenary's face.
        const std::string price = std::to_string(DB_Rts::getTower(type, upgrades).gold) + "g";
        button.add<Window_Text>(price, 0, PRICE_Y, button.getButtonWidth(), Window_Button::HEIGHT - PRICE_Y,
                                Window_Text::CENTER);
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
