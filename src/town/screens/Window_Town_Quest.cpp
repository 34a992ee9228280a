/*
 * Builds a poster for one quest from its database record: a description, the wanted figure and a
 * column of reward buttons that cannot be clicked. The constructor offers no choice; the caller
 * then adds the Accept and Decline buttons or marks the quest as the current one. Accepting stores
 * the quest's id in the party. The event sent on teardown lets the opener redraw whatever depends
 * on the party's side quest.
 */
#include "town/screens/Window_Town_Quest.h"

#include "core/DB_Object.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "enemies/DB_Enemy.h"
#include "minigames/pet/PetIds.h"
#include "runtime/display/Picture.h"
#include "town/DB_Events.h"
#include "town/screens/Town_Figure.h"
#include "town/screens/Window_Town_Frame.h"
#include "ui/Game_Event.h"
#include "ui/Window_Object_Button.h"
#include "units/DB_Items.h"
#include "units/Game_Enemy.h"
#include "world/DB_Map.h"

namespace {

constexpr Rect FIGURE = {48, 126, 180, 200};
constexpr Point TITLE = {276, 56};
constexpr Rect DESCRIPTION = {288, 108, 256, 256};
constexpr double DESCRIPTION_SIZE = 15;
constexpr Rect REWARDS_HEADING = {576, 94, 192, 24};
constexpr Point REWARDS = {576, 114};
constexpr Point ACCEPT = {512, 378};
constexpr Point DECLINE = {640, 378};

// A monsterId of -1 stands for no monster, so this must be asked before the id is used to look up
// an enemy.
bool hasBoss(const Game_Quest& quest) {
    return quest.monsterId != -1;
}

std::string describe(const Game_Quest& quest) {
    std::string text;
    if (hasBoss(quest))
        text = "Enemy: " + (quest.qrand ? "???" : DB_Enemy::getEnemy(quest.monsterId)->getUnitName()) + "\n\n";
    return text + "Location: " + std::string(DB_Map::getNodeName(quest.nodeToId)) + "\n\n" + std::string(quest.qdesc);
}

// For item types the pair's level is a count, so a level of 3 shows a quantity of 3. The pet
// unlock gets its name and type before the button is built from the object, and the item check
// then goes by that new type.
Ref<Window_Button> rewardButton(Game_Inventory reward) {
    Game_Object object = DB_Object::getObject(reward.id, reward.level);
    if (reward.id == DB_Pet::PET_UNLOCK) {
        object.setName("Unlock Pet");
        object.setType(DB_Object::tPET);
    }
    auto button = make<Window_Object_Button>(object);
    if (DB_Items::isItemType(object.getType()))
        button->setQuantity(reward.level);
    button->turnDisabled();
    button->handCursor = false;
    return button;
}

} // namespace

Window_Town_Quest::Window_Town_Quest(int questID, Window_Base* parentWindow)
    : Window_Base(parentWindow), myQuest(questID) {
    const Window_Town_Frame::Look look{.title = "Quest", .backdrop = "bgQuest", .hasHelpLine = false};
    add<Window_Town_Frame>(look)->onExit([this] { close(); });
    add<Picture>("quest-notice");

    const Game_Quest quest = DB_Events::getQuest(questID);
    txtTitle = add<Window_Text>(quest.qtitle, TITLE.x, TITLE.y, Window_Text::DOUBLE);
    txtDesc = add<Window_Text>(describe(quest), DESCRIPTION);
    txtDesc->setSize(DESCRIPTION_SIZE);
    txtDesc->setWrap(true);
    // The figure has a layer of its own so that setRandom() can swap it later without disturbing
    // what is drawn above or below.
    layerFigure = add<Node>();
    showFigure(wantedFigure(quest));
    addRewards(quest);
}

std::string_view Window_Town_Quest::wantedFigure(const Game_Quest& quest) {
    if (!hasBoss(quest))
        return {};
    return quest.qrand ? "mcEnemyUnknown" : DB_Enemy::getEnemy(quest.monsterId)->getBattlerGraphic();
}

void Window_Town_Quest::showFigure(std::string_view battler) {
    layerFigure->removeAllChildren();
    if (!battler.empty())
        layerFigure->add<Town_Figure>(battler, FIGURE);
}

void Window_Town_Quest::addRewards(const Game_Quest& quest) {
    if (quest.getRewards().empty())
        return;
    add<Window_Text>("REWARDS:", REWARDS_HEADING, Window_Text::CENTER)->setSize(DESCRIPTION_SIZE);
    // The first button sits at y 114 and each later one a button's height lower.
    Point place = REWARDS;
    for (const Game_Inventory reward : quest.getRewards()) {
        const auto button = rewardButton(reward);
        button->moveTo(place);
        addChild(*button);
        place.y += Window_Button::HEIGHT;
    }
}

void Window_Town_Quest::addOptions() {
    listen(*makeButton("Accept", ACCEPT.x, ACCEPT.y), Pointer::Click, [this] {
        // Set before closing, because the event sent on closing makes the tavern redraw its list,
        // which compares each job with the party's side quest.
        party().setSideQuest(myQuest);
        close();
    });
    listen(*makeButton("Decline", DECLINE.x, DECLINE.y), Pointer::Click, [this] {
        Game_System::playSoundCancel();
        close();
    });
    focus(true);
}

// Appends to the title as it stands, as markComplete() does: a second call would repeat the mark,
// and a later setRandom() would wipe it.
void Window_Town_Quest::addCurrentQuest() {
    txtTitle->setText(txtTitle->text() + " [Current Quest]");
}

void Window_Town_Quest::markComplete() {
    txtTitle->setText(txtTitle->text() + "\n(COMPLETE)");
}

void Window_Town_Quest::setRandom() {
    txtTitle->setText("???");
    txtDesc->setText("Random Boss Wanted");
    showFigure("mcBattlerBossPlaceholder");
}

void Window_Town_Quest::destroy() {
    // Sent before the base teardown, so that listeners hear it while the window is still whole.
    dispatch(Game_Event(Game_Event::SELECTION_CLICKED));
    destroyBase();
}
