/*
 * Exchanges a hero's equipment one slot at a time. rebuild() sets up the hero chosen with the
 * arrows and ends in cancelEquip(), the resting state, with the portrait shown and no list open.
 * runSlot() leaves that state: it hides the portrait and fills layerList with the candidates and
 * the action buttons. A finished action returns through cancelEquip(), which also refreshes the
 * menu behind. Between these steps `select` holds the slot, and wObjects holds the list for as
 * long as one is open.
 */
#include "menus/Window_Menu_Equip.h"

#include "core/DB_Object.h"
#include "core/Game_System.h"
#include "menus/Scene_Menu.h"
#include "ui/Window_Hero_Arrows.h"
#include "ui/Window_Object_Button.h"
#include "ui/Window_Object_Frame.h"
#include "ui/Window_Stats.h"
#include "units/DB_Hero.h"
#include "units/Game_Equipment.h"

namespace {

constexpr Point WEAPON_LABEL = {32, 48};
constexpr Point ARMOR_LABEL = {32, 134};
// Indexed by slot number, so sWEAPON to sARMOR3 must stay within 0 to 3.
constexpr Point SLOTS[] = {{32, 64}, {32, 152}, {32, 216}, {32, 280}};
constexpr Point STATS = {576, 64};
constexpr Point LIST = {96, 64};
constexpr double ACTIONS_Y = LIST.y + Window_Object_Frame::HEIGHT;
constexpr double EQUIP_X = 96;
constexpr double REMOVE_X = 224;
constexpr double CANCEL_X = 288;

constexpr std::string_view BAG_FULL = "Cannot remove! Equipment bag is Full!";

// The order of the tests matters. A closed slot shows as locked whatever it holds, and the id -1
// of an empty one must be caught before getEquip() looks for a piece.
Ref<Window_Button> makeSlotButton(const Equip_Slot& slot) {
    if (!slot.isOpen())
        return make<Window_Object_Button>("LOCKED", "icontlock");
    if (slot.worn().id == -1)
        return make<Window_Object_Button>("EMPTY", "iconEmpty");
    auto button = make<Window_Object_Button>(DB_Object::getEquip(slot.worn()));
    button->setLevel(slot.worn().level);
    return button;
}

} // namespace

Window_Menu_Equip::Window_Menu_Equip(Scene_Menu& menu, int index) : Window_Framed("Equipment", &menu), mySMM(menu) {
    layerPortrait = add<Node>();
    layerPortrait->takesPointer = false;
    addChild(helpText());
    add<Window_Text>("Weapon", WEAPON_LABEL.x, WEAPON_LABEL.y);
    add<Window_Text>("Armor", ARMOR_LABEL.x, ARMOR_LABEL.y);
    wSlots = add<Window_Selection>();
    wSlots->focus(true);
    wStats = add<Window_Stats>(STATS.x, STATS.y, Window_Stats::SHORT);
    layerList = add<Node>();
    wHeroes = add<Window_Hero_Arrows>(index, Window_Hero_Arrows::SKIP_GUESTS);

    listen(*wSlots, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runSlot(e.value()); });
    listen(*wHeroes, Game_Event::SELECTION_CLICKED, [this] { rebuild(); });
    // hero() asks wHeroes, and cancelEquip() uses the layers, slots and stats, so all of them must
    // exist by now.
    rebuild();
    focus(true);
}

Game_Hero& Window_Menu_Equip::hero() const {
    return wHeroes->getHero();
}

void Window_Menu_Equip::rebuild() {
    frame().setTitleTextName(hero().getUnitName());
    layerPortrait->removeAllChildren();
    layerPortrait->add<Clip>(DB_Hero::getHeroFullPortrait(hero().getHeroID()));
    // This also drops a list left open for the previous hero, whose candidates were gathered for
    // that hero's slot.
    cancelEquip();
}

void Window_Menu_Equip::createSlots() {
    wSlots->resetAllButtons();
    for (int slot = Window_Stats::sWEAPON; slot <= Window_Stats::sARMOR3; ++slot) {
        const Equip_Slot place(hero(), slot);
        const auto button = makeSlotButton(place);
        button->moveTo(SLOTS[slot]);
        wSlots->createCustom(*button, slot, Window_Selection::NO_KEY, place.isOpen());
    }
}

void Window_Menu_Equip::runSlot(int slot) {
    // chosenSlot() is made anew from hero() and `select` at each call, so `select` has to be set
    // before the candidates are asked for.
    select = slot;
    wSlots->selectValue(slot);
    // Neither the last comparison nor the last remark holds for another slot.
    wStats->showHeroStats(hero());
    helpText().setText("");

    layerPortrait->visible = false;
    layerList->removeAllChildren();
    wObjects = layerList->add<Window_Object_Frame>(chosenSlot().candidates(), helpText());
    wObjects->moveTo(LIST);
    listen(*wObjects, Game_Event::SELECTION_CLICKED, [this] { compare(); });
    addAction("EQUIP", EQUIP_X, Window_Button::MEDIUM, &Window_Menu_Equip::runEquip);
    // A weapon can be exchanged but not taken off, so its slot gets no REMOVE button.
    if (!chosenSlot().isWeapon())
        addAction("REMOVE", REMOVE_X, Window_Button::SMALL, &Window_Menu_Equip::runRemove);
    addAction("CANCEL", CANCEL_X, Window_Button::SMALL, &Window_Menu_Equip::runCancel);
}

void Window_Menu_Equip::addAction(std::string_view label, double posX, Window_Button::Size size,
                                  void (Window_Menu_Equip::*action)()) {
    listen(*layerList->add<Window_Button>(label, posX, ACTIONS_Y, size), Pointer::Click,
           [this, action] { (this->*action)(); });
}

void Window_Menu_Equip::compare() {
    wStats->showEquipStats(hero(), DB_Object::getEquip(wObjects->getObject().value()), select);
}

void Window_Menu_Equip::runEquip() {
    // Fetched before equip() changes what the hero wears, because the message below still needs
    // the piece. With nothing chosen, EQUIP does nothing and the list stays open.
    const auto piece = wObjects->getObject();
    if (!piece)
        return;
    // equip() takes the position in the list, not the piece. An empty result is treated as a full
    // bag; any other counts as success, and what it holds goes into the message about incompatible
    // pieces.
    if (const auto displaced = chosenSlot().equip(wObjects->getObjectFocus())) {
        Game_System::playSound("Sound_Equip");
        helpText().setText(DB_Object::getEquip(*piece).describeIncompatible(*displaced));
    } else {
        refuse(BAG_FULL);
    }
    cancelEquip();
}

void Window_Menu_Equip::runRemove() {
    if (chosenSlot().remove())
        Game_System::playSound("Sound_Equip");
    else
        refuse(BAG_FULL);
    cancelEquip();
}

void Window_Menu_Equip::runCancel() {
    Game_System::playSoundCancel();
    cancelEquip();
}

void Window_Menu_Equip::cancelEquip() {
    layerList->removeAllChildren();
    // The list has just been taken out of layerList, so the handle to it is given up too.
    wObjects.reset();
    layerPortrait->visible = true;
    createSlots();
    wStats->showHeroStats(hero());
    mySMM.refreshChar();
}
