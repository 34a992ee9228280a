/*
 * Shows the towers on a hiring bar and, for the one clicked, its icon, text and coupon. The bar
 * reports an index into arrTowers, the list it was built from, and show() refills myDetails for
 * the type found there. Both lists are fetched once, at construction, so later changes to them do
 * not appear.
 */
#include "minigames/defence/screens/Window_Rts_Upgrades.h"

#include "core/Id_List.h"
#include "minigames/defence/DB_Rts.h"
#include "minigames/defence/DB_Rts_CS.h"
#include "minigames/defence/screens/Window_Rts_Towers.h"
#include "runtime/display/Picture.h"

namespace {

constexpr Point PANEL = {160, 68};
// Within the panel.
constexpr Point ICON = {32, 36};
constexpr Point INFO = {184, 68};
constexpr Point COUPON = {36, 206};
constexpr double TEXT_SIZE = 15;

} // namespace

Window_Rts_Upgrades::Window_Rts_Upgrades(Window_Base& levelMenu)
    : Window_Framed("MERCENARIES", &levelMenu), arrTowers(DB_Rts_CS::getTowers()),
      arrUpgrades(DB_Rts_CS::getUpgrades()) {
    // BACK closes the viewer without a sound.
    Window_Button& back = frame().getExitButton();
    // Without this, the click handler already on BACK would run as well as the new one.
    unlisten(back, Pointer::Click);
    listen(back, Pointer::Click, [this] { close(); });

    const auto panel = add<Picture>("fMenuObject", PANEL.x, PANEL.y);
    panel->add<Picture>("rts-viewer-wells");
    myDetails = panel->add<Node>();

    // checkGold() is not called on this bar, so its buttons keep their indices and none reports
    // DISABLED, on which at() would throw.
    Window_Rts_Towers& bar = *add<Window_Rts_Towers>(arrTowers, arrUpgrades);
    listen(bar, Game_Event::SELECTION_CLICKED, [this, &bar](const Game_Event& e) {
        bar.select(e.value());
        show(arrTowers.at(e.value()));
    });
    focus(true);
}

void Window_Rts_Upgrades::show(int type) {
    myDetails->removeAllChildren();
    myDetails->add<Picture>(DB_Rts::getTowerIcon(type), ICON.x, ICON.y)->setScale(2);
    myDetails->add<Window_Text>(DB_Rts::getTowerInfo(type), INFO.x, INFO.y)->setSize(TEXT_SIZE);

    const int coupon = DB_Rts::getFirstCoupon(type);
    if (coupon == DB_Rts::NONE)
        return;
    // The effect is shown only if the coupon's id is among arrUpgrades.
    const std::string_view effect = hasId(arrUpgrades, coupon) ? DB_Rts::getUpgrade(coupon).description : "UNAVAILABLE";
    myDetails->add<Window_Text>("COUPON:\n" + std::string(effect), COUPON.x, COUPON.y)->setSize(TEXT_SIZE);
}
