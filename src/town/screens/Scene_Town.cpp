/*
 * Puts the town's services up as buttons over its picture and opens the one clicked, either on top
 * of the town or, for the card hall and the map, by leaving it. The constructor builds the frame
 * first, because the gold display and the buttons' help texts go through it, and checks the main
 * quest last. Both ways out call destroy before anything else, and the map then waits for a
 * countdown while the closing transition plays. The double-click guard myBack starts on arrival
 * and again when focus returns.
 */
#include "town/screens/Scene_Town.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_Object.h"
#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "town/DB_Events.h"
#include "town/DB_Town.h"
#include "town/Town_Services.h"
#include "town/screens/Scene_Arena.h"
#include "town/screens/Window_Town_Shop.h"
#include "town/screens/Window_Town_Tavern.h"
#include "ui/Screens.h"
#include "ui/Window_Object_Button.h"
#include "ui/Window_Prompt_Modal.h"
#include "ui/Window_Selection_TopMenu.h"

namespace {

using Town_Services::INN_FEE;

/// It hangs lower than other menus' BACK, to show both its lines.
constexpr double EXIT_BUTTON_Y = -10;
// The six services stand in two columns, at x 208 and 400, and in three rows 64 apart: 128, 192
// and 256.
constexpr Point TAVERN = {208, 128};
constexpr Point SHOP = {208, 192};
constexpr Point INN = {208, 256};
constexpr Point PET = {400, 128};
constexpr Point ARENA = {400, 192};
constexpr Point CARDS = {400, 256};
// Measured from the pet button, because the icon is its child.
constexpr Point GIFT_ON_BUTTON = {148, 15};

// The pet has no flag of its own here: it counts as owned once this quest is complete. The pet
// button and its gift icon both depend on this answer.
bool hasPet() {
    return party().isQuestComplete(DB_Events::SQ_SMALLTOWN1);
}

} // namespace

Scene_Town::Scene_Town(int id) : myID(id) {
    const Game_Town town = DB_Town::getTown(id);
    playTownMusic();

    wFrame = add<Window_Town_Frame>(Window_Town_Frame::Look{.title = town.title, .backdrop = town.picture});
    wFrame->getExitButton().setName("Exit to Map");
    wFrame->getExitButton().y = EXIT_BUTTON_Y;
    wFrame->onExit([this] {
        if (!myBack.isSecondHalf())
            runExit();
    });
    refreshGold();

    wMenu = add<Window_Selection_TopMenu>();
    wMenu->dock();
    listen(*wMenu, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runMenu(e.value()); });

    createServices();
    focus(true);
    // The card hall's EXIT stands where "Exit to Map" does, so a double click there must not go on to the map.
    myBack.begin();
    add<Clip>("mcTransitionOpen");
    checkQuest();
}

void Scene_Town::regainFocus() {
    Window_Base::regainFocus();
    myBack.begin();
}

void Scene_Town::createServices() {
    const auto button = [this](std::string_view label, std::string_view icon, Point place) -> Window_Button& {
        return *makeButton<Window_Object_Button>(label, icon, place.x, place.y);
    };
    offer(button(DB_Town::getTown(myID).tavernTitle, "iconQuest", TAVERN),
          "Take a look at the job board or talk to people around town.",
          [this] { add<Window_Town_Tavern>(*this, myID); });
    offer(button("Shop", "iconShop", SHOP), "Buy and sell items. Upgrade equipment.",
          [this] { add<Window_Town_Shop>(*this); });
    offer(button("Inn: " + std::to_string(INN_FEE) + " G", "iconInn", INN), "Sleep and recover HP and MP for a fee.",
          [this] { runInn(); });
    createPetButton();
    offer(button("Battle Arena", "iconArena", ARENA), "Challenge monsters in the Battle Arena!",
          [this] { add<Scene_Arena>(*this); });
    offer(button("Card Battle", "iconCardTown", CARDS), "Enter the Card Battle Tournament.", [this] { runCard(); });
}

void Scene_Town::offer(Window_Button& button, std::string_view help, std::function<void()> open) {
    // The capture copies the view and not its characters, so the help text must outlive the
    // button. String literals, as createServices passes, do.
    listen(button, Pointer::Over, [this, help] { wFrame->say(help); });
    listen(button, Pointer::Click, std::move(open));
}

// Runs once on arrival and again from the callback given to the pet screen, so an earlier button
// is removed first or two would lie on the same spot. The gift icon is a child of the button and
// is made anew with it. Without a pet the button is disabled and gets no listeners.
void Scene_Town::createPetButton() {
    if (bPet)
        removeButton(*bPet);
    Game_Object pet("Pet");
    pet.setType(DB_Object::tPET);
    bPet = makeButton<Window_Object_Button>(pet, PET.x, PET.y);
    sprIconGift = bPet->add<Picture>("iconGift", GIFT_ON_BUTTON.x, GIFT_ON_BUTTON.y);
    sprIconGift->setScale(0.5);
    refreshGiftIcon();

    if (hasPet())
        offer(*bPet, "Visit your pet Slime.", [this] { runPet(); });
    else
        bPet->turnDisabled();
}

void Scene_Town::refreshGiftIcon() {
    // The count is brought up to date before it is read below; without a pet it is neither
    // refreshed nor shown.
    if (hasPet())
        party().refreshExItemCollectNum();
    sprIconGift->visible = hasPet() && party().getExItemCollectNum() > 0;
}

void Scene_Town::playTownMusic() const {
    Game_System::playMusic(DB_Town::getTown(myID).music);
}

void Scene_Town::checkQuest() {
    // This is a copy, so the intro tested and played below still belongs to the quest just
    // completed, even though the party has by then moved on to nextId.
    const Game_Quest quest = DB_Events::getQuest(party().getMainQuest());
    if (quest.nodeToId != myID)
        return;
    party().progressMainQuest(quest.id, quest.nextId);
    if (!quest.cIntro.empty())
        addChild(*Screens::get().cutscene(quest.cIntro));
}

// Whatever is neither MENU nor SAVE opens the options, so a new entry in the top menu needs a
// branch of its own here.
void Scene_Town::runMenu(int entry) {
    const Screens& screens = Screens::get();
    if (entry == Window_Selection_TopMenu::MENU)
        addChild(*screens.menu(this));
    else if (entry == Window_Selection_TopMenu::SAVE)
        addChild(*screens.save({}));
    else
        addChild(*screens.options(this, {}));
}

void Scene_Town::runInn() {
    // The fee is checked before the prompt opens, so a party that is short of gold gets a message
    // and no question. Paying waits for the prompt's callback, sleep.
    if (!Town_Services::canAffordInn())
        return wFrame->say("Not enough GOLD!");
    const int gold = party().getGold();
    add<Window_Prompt_Modal>("Take a rest?\nInn costs " + std::to_string(INN_FEE) +
                                 " G.\n Current Gold: " + std::to_string(gold) + " G.",
                             [this] { sleep(); });
}

void Scene_Town::sleep() {
    Town_Services::sleepAtInn();
    add<Clip>("mcInnAnim");
    refreshGold();
}

void Scene_Town::runPet() {
    addChild(*Screens::get().pet(this, [this] {
        refreshGold();
        createPetButton(); // it may have been dressed anew, and its gifts collected
    }));
}

void Scene_Town::runCard() {
    destroy();
    Game_System::sceneChange(*Screens::get().cardHall());
}

void Scene_Town::runExit() {
    destroy();
    add<Clip>("mcTransitionClose");
    onFrame(&Scene_Town::countDown);
}

void Scene_Town::countDown() {
    // Counts from 30 down, so the map opens on the 30th call. The test for exactly 0 lets that
    // happen once, even if further frames take the count below it.
    if (--countdown == 0)
        Screens::goToMap();
}

// The menu and the frame are shut off one by one before the base's own clean-up. Scene_Arena calls
// this too, when a fight begins.
void Scene_Town::destroy() {
    wMenu->close();
    wFrame->stopListening();
    destroyBase();
}
