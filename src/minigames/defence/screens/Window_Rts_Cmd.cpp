/*
 * Places a row of buttons by a mercenary and fills it with the orders open to it.
 */
#include "minigames/defence/screens/Window_Rts_Cmd.h"

#include "minigames/defence/Game_Rts_Field.h"

namespace {
constexpr int COLUMNS = 4;
constexpr Point BELOW = {-40, 64};
constexpr double ABOVE = -96;
constexpr Point ROOM_NEEDED = {256, 128};
constexpr double AT_LEFT_EDGE = 96;
constexpr double HALF_A_BUTTON = 32;
} // namespace

Window_Rts_Cmd::Window_Rts_Cmd(const Game_Rts_Tower& tower, const Game_Rts_Field& field) : Window_Selection(COLUMNS) {
    standBy(tower.position);
    addSmall("MOVE", MOVE);
    if (field.checkUpgrade(tower)) {
        // Keeps the row centred now that it has a third button.
        x -= HALF_A_BUTTON;
        const int price = field.priceOf(tower.upgrade);
        // An upgrade beyond the purse still shows its price, but carries NONE, which gives no
        // order.
        const bool affordable = price <= field.gold();
        addSmall("UPGRADE", affordable ? UPGRADE : NONE, NO_KEY, affordable)
            .setDescription(std::to_string(price) + "g");
    }
    addSmall("CANCEL", CANCEL);
    focus(true);
}

void Window_Rts_Cmd::standBy(Point mercenary) {
    moveTo(mercenary + BELOW);
    // A mercenary at x = 32 would put the row at -8, so it starts at 96 instead.
    x = x < 0 ? AT_LEFT_EDGE : std::min(x, Rts_Grid::ROOM_WIDTH - ROOM_NEEDED.x);
    if (y + ROOM_NEEDED.y > Rts_Grid::ROOM_HEIGHT)
        y = mercenary.y + ABOVE;
}
