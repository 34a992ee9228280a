/*
 * Handles both buying and selling, with myMode deciding the stock, the prices, the limit on the
 * quantity and the service called. A click in the list leads to selectObject, which sets up the
 * stats and the stepper, and the stepper's answers lead to refreshPrice. The button runs the deal
 * through Town_Services and then selects again, because the gold and the bags may have changed.
 */
#include "town/screens/Window_Shop.h"

#include "core/DB_Object.h"
#include "core/Game_System.h"
#include "town/DB_Shop.h"
#include "town/Town_Services.h"
#include "town/screens/Window_Town_Frame.h"
#include "ui/Window_Number.h"
#include "ui/Window_Object_Frame_Buy.h"
#include "ui/Window_Object_Frame_Sell.h"
#include "ui/Window_Stats.h"

namespace {

using Town_Services::Outcome;

constexpr Point OBJECTS = {96, 80};
constexpr Point STATS = {576, 80};
/// Ends above the help line.
constexpr Window_Stats::Paper SHEET = {.picture = "stat-sheet-low", .bottomEdge = 313};
constexpr Point STEPPER = {584, 264};
// This offset and the next are measured from the stepper: the label lands at (584, 240) and the
// total at (584, 332), above the button at 360.
constexpr Point QUANTITY_LABEL = {0, -24};
constexpr Point TOTAL_PRICE = {0, 68};
constexpr Point SELECT_BUTTON = {584, 360};

constexpr Window_Town_Frame::Look BUYING = {.title = "      Buy", .backdrop = "sprShop", .emblem = "iconShop"};
constexpr Window_Town_Frame::Look SELLING = {.title = "      Sell", .backdrop = "sprShop", .emblem = "iconGold"};

} // namespace

Window_Shop::Window_Shop(Window_Base* parentWindow, Mode mode, int town) : Window_Base(parentWindow), myMode(mode) {
    wFrame = add<Window_Town_Frame>(mode == BUY ? BUYING : SELLING);
    wFrame->onExit([this] { close(); });
    wFrame->showGold();

    wStats = add<Window_Stats>(STATS.x, STATS.y, SHEET);
    createInventory(town);
    createStepper();
    bSelect = makeButton(mode == BUY ? "BUY" : "SELL", SELECT_BUTTON.x, SELECT_BUTTON.y);
    listen(*bSelect, Pointer::Click, [this] { runSelect(); });

    // Comes after the list, the stats, the stepper and the button are made, because it touches all
    // four.
    selectObject();
    focus(true);
}

void Window_Shop::createInventory(int town) {
    if (myMode == BUY)
        wObjects = add<Window_Object_Frame_Buy>(DB_Shop::getShop(town).byKind(), wFrame->getHelpText());
    else
        wObjects = add<Window_Object_Frame_Sell>(wFrame->getHelpText(), Window_Object_Frame::tSELL);
    wObjects->moveTo(OBJECTS);
    listen(*wObjects, Pointer::Click, [this] { selectObject(); });
}

void Window_Shop::createStepper() {
    wQuantity = add<Window_Number>(1, 1, 1, STEPPER.x, STEPPER.y);
    // The label and the total are children of the stepper, so they vanish with it when equipment
    // is chosen.
    wQuantity->add<Window_Text>("Quantity:", QUANTITY_LABEL.x, QUANTITY_LABEL.y);
    txtTotal = wQuantity->add<Window_Text>("", TOTAL_PRICE.x, TOTAL_PRICE.y);
    listen(*wQuantity, Game_Event::PROMPT_ANS, [this] { refreshPrice(); });
}

void Window_Shop::selectObject() {
    // The limit drops to 1 before anything else, and equipment keeps it, since its stepper is
    // hidden and it is traded by the piece.
    wQuantity->setMax(1);
    const std::optional<Game_Inventory> chosen = wObjects->getObject();
    bSelect->visible = chosen.has_value();
    wQuantity->visible = chosen && !DB_Object::isEquipment(chosen->id);

    if (!chosen) {
        wStats->clearText();
    } else if (DB_Object::isEquipment(chosen->id)) {
        wStats->showShopStats(*chosen);
    } else {
        wStats->showShopNum(*chosen);
        // For goods that stack, level holds the number owned: a stack of 7 can be sold up to 7 at
        // a time, one of 120 only up to 99.
        wQuantity->setMax(myMode == BUY ? Town_Services::mostToBuy(chosen->id)
                                        : std::min(chosen->level, Town_Services::MOST_PER_DEAL));
    }
}

void Window_Shop::refreshPrice() {
    const std::optional<Game_Inventory> chosen = wObjects->getObject();
    if (!chosen)
        return;
    // The price is looked up for the entry's own level. At a unit price of 40, a quantity of 3
    // shows "Total Price: 120 G".
    const Game_Object object = DB_Object::getObject(chosen->id, chosen->level);
    const int unitPrice = myMode == BUY ? object.getPrice() : object.getSellPrice();
    txtTotal->setText("Total Price: " + std::to_string(unitPrice * wQuantity->getValue()) + " G");
}

void Window_Shop::runSelect() {
    // value() throws when nothing is chosen; selectObject prevents that by hiding the button. The
    // copy stays valid while a sale rebuilds the list.
    const Game_Inventory chosen = wObjects->getObject().value();
    if (myMode == BUY)
        buy(chosen);
    else
        sell(chosen);
    wFrame->showGold();
    selectObject();
}

void Window_Shop::buy(Game_Inventory ware) {
    const int quantity = wQuantity->getValue();
    const Outcome outcome = Town_Services::buy(ware.id, quantity);
    if (outcome != Outcome::Done)
        return wFrame->refuse(outcome == Outcome::BagFull ? Window_Town_Frame::BAG_FULL : "Not enough Gold!");
    wFrame->say("Bought " + ware.invName() + " x " + std::to_string(quantity) + ".");
    Game_System::playSoundBuy();
}

// After a sale that moves the selection to another id, the second click of a double click is
// dropped here, so selling the last of one item does not also sell its neighbour.
void Window_Shop::sell(Game_Inventory entry) {
    if (mySellOut.isSecondHalf())
        return;
    if (Town_Services::sell(entry, wQuantity->getValue()) != Outcome::Done)
        return wFrame->refuse("Cannot sell more than what you have!");
    wFrame->say("Sold " + entry.invName() + ".");
    Game_System::playSound("Sound_Sell");

    // The selection passes to whatever slides into a sold-out place, unless no shop would take that.
    wObjects->refreshCategory();
    const std::optional<Game_Inventory> next = wObjects->getObject();
    if (next && next->id != entry.id)
        mySellOut.begin();
    if (next && !Town_Services::isSellable(*next)) {
        wObjects->loseObjectFocus();
        wObjects->setupButtons();
    }
}
