/*
 * Shows a column of service buttons, each of which opens its own window as a child of the counter.
 * The frame's exit button closes the counter, and its teardown refreshes the gold that the town
 * shows.
 */
#include "town/screens/Window_Town_Shop.h"

#include "core/Game_System.h"
#include "town/screens/Scene_Town.h"
#include "town/screens/Window_Shop.h"
#include "town/screens/Window_Town_Alchemy.h"
#include "town/screens/Window_Town_Armory.h"
#include "ui/Window_Object_Button.h"

namespace {
constexpr Point SERVICES = {Game_System::GAME_PIXEL_WIDTH_HALF - 96, 96};
}

Window_Town_Shop::Window_Town_Shop(Scene_Town& town) : Window_Base(&town), sTown(town) {
    const Window_Town_Frame::Look look{.title = "Shop:", .backdrop = "sprShop", .hasHelpLine = false};
    add<Window_Town_Frame>(look)->onExit([this] { close(); });

    addService("Buy", "iconShop", [this] { add<Window_Shop>(this, Window_Shop::BUY, sTown.getID()); });
    addService("Armory", "iconArmory", [this] { add<Window_Town_Armory>(this); });
    addService("Alchemy", "iconArmory", [this] { add<Window_Town_Alchemy>(this); });
    addService("Sell", "iconGold", [this] { add<Window_Shop>(this, Window_Shop::SELL, sTown.getID()); });
    focus(true);
}

void Window_Town_Shop::addService(std::string_view label, std::string_view icon, std::function<void()> open) {
    // The number of buttons made so far gives the row, so the order of the calls is the order on
    // screen: the first lands at y 96, the third at 96 plus two button heights.
    const double top = SERVICES.y + static_cast<double>(getButtonArray().size()) * Window_Button::HEIGHT;
    listen(*makeButton<Window_Object_Button>(label, icon, SERVICES.x, top), Pointer::Click, [open = std::move(open)] {
        Game_System::playSoundClick();
        open();
    });
}

void Window_Town_Shop::destroy() {
    // Trading in the windows opened from here may have changed the party's gold, so the town's
    // figure is renewed on the way out.
    sTown.refreshGold();
    destroyBase();
}
