/*
 * Leads from a hero to a worn piece to its upgrade, each choice rebuilding what depends on it. The
 * window stores only two numbers, the hero's place and the slot, and reads the piece from the hero
 * whenever it is needed, so an upgraded piece shows up without being passed around. Choosing a
 * hero therefore has to clear the slot and the preview.
 */
#include "town/screens/Window_Town_Armory.h"

#include "core/DB_Object.h"
#include "core/Game_System.h"
#include "town/Town_Services.h"
#include "town/screens/Window_Town_Frame.h"
#include "ui/Window_Object_Button.h"
#include "ui/Window_Selection.h"
#include "ui/Window_Stats.h"
#include "units/Game_Hero.h"

namespace {

constexpr Point LIST_LABEL = {54, 52};
constexpr Point HEROES = {48, 80};
constexpr int HERO_COLUMNS = 4;
constexpr Point SLOTS = {368, 152};
constexpr Point STATS = {568, 80};
constexpr Point UPGRADE_BUTTON = {612, 342};
// The sheet's edge is measured from its own top: 342 - 80 = 262, so it ends where the button
// begins.
constexpr Window_Stats::Paper SHEET = {.picture = "stat-sheet-low", .bottomEdge = UPGRADE_BUTTON.y - STATS.y};
/// The middle of the anvil's face in the backdrop.
constexpr Point ANVIL = {326, 294};

} // namespace

Window_Town_Armory::Window_Town_Armory(Window_Base* parentWindow) : Window_Base(parentWindow) {
    wFrame = add<Window_Town_Frame>(
        Window_Town_Frame::Look{.title = "      Armory", .backdrop = "sprArmory", .emblem = "iconArmory"});
    wFrame->onExit([this] { close(); });
    wFrame->showGold();
    wFrame->say("Choose which hero's equipment to upgrade.");
    add<Window_Text>("EQUIPMENT LIST:", LIST_LABEL.x, LIST_LABEL.y, Window_Text::DOUBLE);

    wHeroes = add<Window_Selection>(HERO_COLUMNS, HEROES.x, HEROES.y);
    // Each button's value is the number of buttons before it: 0 for the first hero, 1 for the
    // next. It therefore matches the hero's place in Game_System::Hero, which chosenHero relies
    // on.
    for (const auto& hero : Game_System::Hero)
        wHeroes->addMedium(hero->getUnitName(), wHeroes->numButtons());
    wHeroes->focus(true);
    listen(*wHeroes, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { chooseHero(e.value()); });

    wSlots = add<Window_Selection>(1, SLOTS.x, SLOTS.y);
    wSlots->focus(true);
    listen(*wSlots, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { chooseSlot(e.value()); });

    layerPreview = add<Node>();
}

// at() throws for a place outside the party, so this may be called only after a hero has been
// chosen.
Game_Hero& Window_Town_Armory::chosenHero() const {
    return *Game_System::Hero.at(myHeroSelect);
}

void Window_Town_Armory::chooseHero(int place) {
    // Set before showSlots, which reads the worn pieces through chosenHero.
    myHeroSelect = place;
    myEquipSelect = NO_SLOT;
    wHeroes->select(place);
    showSlots();
    layerPreview->removeAllChildren();
}

void Window_Town_Armory::chooseSlot(int slot) {
    myEquipSelect = slot;
    wSlots->selectValue(slot);
    showStats();
}

void Window_Town_Armory::showSlots() {
    wSlots->resetAllButtons();
    for (int slot = 0; slot < Town_Services::NUM_SLOTS; ++slot) {
        const Game_Inventory piece = chosenHero().getWorn(slot);
        // The id of a default entry marks an empty slot. Skipping it leaves a gap in the values:
        // with only slots 0 and 2 filled, the two buttons report 0 and 2, so chooseSlot selects by
        // value and not by position.
        if (piece.id == Game_Inventory{}.id)
            continue;
        const auto button = make<Window_Object_Button>(DB_Object::getObject(piece.id, piece.level));
        button->setLevel(piece.level);
        wSlots->createButton(*button, slot, Window_Selection::NO_KEY, Town_Services::checkEUpgradable(piece));
    }
}

void Window_Town_Armory::showStats() {
    layerPreview->removeAllChildren();
    const auto wArmoryStats = layerPreview->add<Window_Stats>(STATS.x, STATS.y, SHEET);
    // When there is no upgrade to show, the sheet stays without a button.
    if (!wArmoryStats->showEquipUpgrade(chosenHero().getWorn(myEquipSelect)))
        return;
    const auto bUpgrade = layerPreview->add<Window_Button>("UPGRADE", UPGRADE_BUTTON.x, UPGRADE_BUTTON.y);
    listen(*bUpgrade, Pointer::Click, [this] { upgradeEquip(); });
}

void Window_Town_Armory::upgradeEquip() {
    layerPreview->removeAllChildren();
    // The name is taken before the upgrade, which may turn the piece into one of the next tier.
    // The message thus names what was handed in.
    const std::string name = chosenHero().getWorn(myEquipSelect).invName();
    if (Town_Services::upgrade(chosenHero(), myEquipSelect) != Town_Services::Outcome::Done)
        return wFrame->refuse("Not enough materials!");

    Game_System::playSoundBuy();
    Game_System::playSound("Sound_Equip");
    add<Clip>("armory-sparks", ANVIL.x, ANVIL.y);
    wFrame->say("Upgraded " + name + ".");
    showSlots();
    // The slot buttons have just been rebuilt, so the slot is chosen again to mark it and preview
    // the next step. A piece that can go no further leaves the preview empty.
    if (Town_Services::checkEUpgradable(chosenHero().getWorn(myEquipSelect)))
        chooseSlot(myEquipSelect);
}
