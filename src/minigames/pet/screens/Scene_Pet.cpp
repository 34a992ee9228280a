/*
 * Lays out the pet with its slot tabs, a paged row of owned parts and the waiting gifts. Tabs and
 * page buttons change the slot or the page and have the row rebuilt from them, while a part button
 * writes the choice to the party and has a new pet built from that. Taking a gift rebuilds the
 * gift window from the party's count. The page buttons, the parts layer and the tabs must exist
 * before the first slot is selected, since that selection uses them all.
 */
#include "minigames/pet/screens/Scene_Pet.h"

#include "core/AchievementIds.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "ui/Game_Object_Float.h"
#include "ui/Screens.h"
#include "ui/Window_Button_Icon.h"
#include "units/ItemIds.h"

namespace {
constexpr int objectsPerPage = 4;
constexpr double BUTTON = Game_System::GAME_BUTTON_MIN;

constexpr Point LEVEL_TEXT = {184, 60};
constexpr Point FIRST_TAB = {32, 64};
constexpr Point PET = {472, 246};
// The left end of a full row, centred under the pet.
constexpr Point FIRST_PART = {PET.x - objectsPerPage * BUTTON / 2, 332};
constexpr double PAGE_BUTTON_GAP = 8;
constexpr Rect PAGE_TEXT = {PET.x - 64, 392, 128, 20};
constexpr Point GIFTS_TOP_RIGHT = {768, 60};
constexpr Point GIFT_FLOAT = {304, 192};
} // namespace

Scene_Pet::Scene_Pet(Window_Base* town, std::function<void()> closed)
    : Window_Framed("Pet Slime", town), myClosed(std::move(closed)) {
    add<Picture>("pet-garden");

    // Read once, so the text and the achievement go by the parts owned on opening.
    const int level = DB_Pet::getPetLevel();
    add<Window_Text>("Pet Level: " + std::to_string(level) +
                         "     Pet Base Damage: " + std::to_string(DB_Pet::calculatePetDmg()),
                     LEVEL_TEXT.x, LEVEL_TEXT.y);
    if (level == DB_Pet::MAX_PET_LEVEL)
        Game_System::addAchievement(DB_Achievements::ACH_PET);

    // A layer of its own keeps the pet at this depth when a newly dressed one takes its place.
    layerPet = add<Node>();
    showPet();
    myParts = add<Node>();
    createPageButtons();
    createTabs();
    focus(true);
    selectSlot(DB_Pet::BODY);
    giveWhistle();
    showGifts();

    if (!party().isHelp(DB_Events::TUT_PET)) {
        addChild(*Screens::get().cutscene("CS_HELP_PET2"));
        party().addHelp(DB_Events::TUT_PET);
    }
}

void Scene_Pet::destroy() {
    // The callback runs before the base is torn down. Calling an empty function would throw, hence
    // the test.
    if (myClosed)
        myClosed();
    destroyBase();
}

void Scene_Pet::createTabs() {
    for (const DB_Pet::Slot slot : DB_Pet::SLOTS) {
        // Tabs are added in slot order, so a slot's value is also its index in myTabs, as
        // selectSlot expects.
        myTabs.push_back(
            makeButton(DB_Pet::slotName(slot), FIRST_TAB.x, FIRST_TAB.y + BUTTON * static_cast<int>(slot)));
        listen(*myTabs.back(), Pointer::Click, [this, slot] { selectSlot(slot); });
    }
}

void Scene_Pet::createPageButtons() {
    bBack = makeButton<Window_Button_Icon>("iconBack", FIRST_PART.x - BUTTON - PAGE_BUTTON_GAP, FIRST_PART.y);
    listen(*bBack, Pointer::Click, [this] { turnPage(-1); });
    bNext = makeButton<Window_Button_Icon>("iconNext", FIRST_PART.x + objectsPerPage * BUTTON + PAGE_BUTTON_GAP,
                                           FIRST_PART.y);
    listen(*bNext, Pointer::Click, [this] { turnPage(1); });
    txtPage = add<Window_Text>("", PAGE_TEXT, Window_Text::CENTER);
}

void Scene_Pet::selectSlot(DB_Pet::Slot slot) {
    // Off before on: in the first call both are BODY, and the other order would leave its tab
    // turned off.
    myTabs[mySlot]->turnOff();
    myTabs[slot]->turnOn();
    mySlot = slot;
    // The new slot may have fewer pages than the one left behind.
    myPage = 0;
    showParts();
}

int Scene_Pet::lastPage() const {
    // Four parts give 3 / 4 = 0 and five give 4 / 4 = 1. The floor of 0 leaves an empty slot with
    // a single empty page.
    return std::max(static_cast<int>(DB_Pet::ownedParts(mySlot).size()) - 1, 0) / objectsPerPage;
}

void Scene_Pet::turnPage(int step) {
    if (myPage + step < 0 || myPage + step > lastPage())
        return;
    Game_System::playSoundClick();
    myPage += step;
    showParts();
}

void Scene_Pet::showParts() {
    txtPage->setText(std::to_string(myPage + 1) + " of " + std::to_string(lastPage() + 1));
    bBack->turnEnabled(myPage > 0);
    bNext->turnEnabled(myPage < lastPage());

    myParts->removeAllChildren();
    const std::vector<int> owned = DB_Pet::ownedParts(mySlot);
    const int first = myPage * objectsPerPage;
    // The last page can be short: with 6 parts, page 1 starts at 4 and holds 2. An empty slot
    // gives 0, and no buttons are made.
    const int count = std::min(static_cast<int>(owned.size()) - first, objectsPerPage);
    // Centres the buttons that are really there, so two of them start one button's width left of
    // the pet's middle.
    const double left = PET.x - count * BUTTON / 2;
    // The page buttons stand just outside the ends of the row, however short this page is.
    bBack->moveTo(left - BUTTON - PAGE_BUTTON_GAP, FIRST_PART.y);
    bNext->moveTo(left + count * BUTTON + PAGE_BUTTON_GAP, FIRST_PART.y);
    for (int i = 0; i < count; ++i) {
        // The part's own number goes to the button, as owned parts may have gaps or be out of
        // order and a place in the row says nothing about the number.
        const int number = owned[first + i];
        const auto button = myParts->add<Window_Button>("", left + i * BUTTON, FIRST_PART.y, Window_Button::SMALL);
        if (mySlot == DB_Pet::EYES || mySlot == DB_Pet::MOUTH)
            button->addIcon("pet-blank-face"); // they are drawn in ink, which the button would swallow
        button->addIconMC(*Game_Pet::partIcon(mySlot, number));
        listen(*button, Pointer::Click, [this, number] { wear(number); });
    }
}

void Scene_Pet::wear(int number) {
    party().setArrPetOn(mySlot, number);
    showPet();
}

void Scene_Pet::showPet() {
    // The pet reads its parts only when it is built, so a change of dress needs a new one.
    if (myPet)
        myPet->retire();
    myPet = layerPet->add<Game_Pet>();
    myPet->moveTo(PET);
    myPet->animSlime();
}

void Scene_Pet::giveWhistle() {
    constexpr Game_Inventory whistle = {DB_Items::SUMPET, 1};
    // Goes by what the party holds now, so a party without a whistle gets one on any visit.
    if (party().numInventory(whistle.id) > 0)
        return;
    party().addInventory(whistle);
    Game_System::playSoundBuy();
    add<Game_Object_Float>(whistle, Stage::SCREEN.centre().x, Stage::SCREEN.centre().y);
}

void Scene_Pet::showGifts() {
    party().refreshExItemCollectNum();
    // The count is negative after the clock was set back.
    const int gifts = std::clamp(party().getExItemCollectNum(), 0, Game_Hero_Data::MAX_COLLECT);
    if (wGifts)
        wGifts->retire();
    // Moves left by one button for each gift, which keeps the right end of the icons in place.
    wGifts = add<Window_Selection>(Game_Hero_Data::MAX_COLLECT, GIFTS_TOP_RIGHT.x - gifts * BUTTON, GIFTS_TOP_RIGHT.y);
    for (int i = 0; i < gifts; ++i)
        wGifts->addIcon("iconGift", i);
    wGifts->focus(true);
    // Which icon was clicked makes no difference: the gift is drawn only at that moment.
    listen(*wGifts, Game_Event::SELECTION_CLICKED, [this] { collectGift(); });
}

void Scene_Pet::collectGift() {
    // The qualifier is needed, since the method's own name hides the function. The gift is taken
    // before showGifts reads the count again.
    add<Game_Object_Float>(DB_Pet::collectGift(), GIFT_FLOAT.x, GIFT_FLOAT.y);
    showGifts();
}
