#include "town/screens/Window_Arena.h"

#include "core/Game_System.h"
#include "enemies/DB_Enemy.h"
#include "runtime/display/Picture.h"
#include "town/DB_Arena.h"
#include "town/screens/Scene_Arena.h"
#include "town/screens/Town_Figure.h"
#include "town/screens/Window_Selection_Arena.h"
#include "town/screens/Window_Town_Frame.h"
#include "units/Game_Enemy.h"

namespace {

constexpr Point TABS = {64, 32};
constexpr int TAB_COLUMNS = 10;
constexpr Point EVENTS = {56, 88};
constexpr Rect TITLE = {320, 100, 436, 32};
/// The troop shares this room, and stands on its lower edge.
constexpr Rect LINE_UP = {332, 152, 412, 170};
/// How far a figure may reach into its neighbour's share.
constexpr double ELBOW_ROOM = 8;
constexpr Point START_BUTTON = {474, 332};

} // namespace

Window_Arena::Window_Arena(Scene_Arena& arena) : mArena(arena) {
    const auto wFrame = add<Window_Town_Frame>(
        Window_Town_Frame::Look{.title = "      Battle Arena", .backdrop = "sprArena", .emblem = "iconArena"});
    wFrame->onExit([this] { mArena.exitToTown(); });
    wFrame->say("Choose a challenge!");
    add<Picture>("fMenuCoverWithTabs");
    add<Picture>("arena-view");
    fDetails = add<Node>();

    wCat = add<Window_Selection>(TAB_COLUMNS, TABS.x, TABS.y);
    wCat->addTab("MONS", NORMAL);
    wCat->addTab("BOSS", BOSS);
    wCat->focus(true);
    listen(*wCat, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runCat(e.value()); });
    runCat(NORMAL);
}

void Window_Arena::runCat(int category) {
    wCat->selectValue(category);
    objArr = category == NORMAL ? DB_Arena::createNormalEvent() : DB_Arena::createBossEvent();
    fDetails->removeAllChildren();

    if (wSP)
        wSP->close();
    wSP = add<Window_Selection_Arena>(objArr);
    wSP->moveTo(EVENTS);
    listen(*wSP, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runShow(e.value()); });
}

void Window_Arena::runShow(int index) {
    if (index == Window_Selection_Arena::LOCKED)
        return;
    wSP->selectValue(index);
    displayDetails(objArr.at(index));
}

void Window_Arena::displayDetails(int id) {
    const Game_Arena_Event event = DB_Arena::getEvent(id);
    fDetails->removeAllChildren();
    fDetails->add<Picture>("arena-banner");
    fDetails->add<Window_Text>(event.getTitle(), TITLE, Window_Text::DOUBLECENTER)->centreVertically();
    lineUp(event.getTroop());
    listen(*fDetails->add<Window_Button>("Battle!", START_BUTTON.x, START_BUTTON.y), Pointer::Click,
           [this, id] { runStart(id); });
}

void Window_Arena::lineUp(const std::vector<Game_Troop>& troop) {
    const double share = LINE_UP.width / static_cast<double>(troop.size());
    Rect room = {LINE_UP.x - ELBOW_ROOM, LINE_UP.y, share + 2 * ELBOW_ROOM, LINE_UP.height};
    for (const Game_Troop& member : troop) {
        fDetails->add<Town_Figure>(DB_Enemy::getEnemy(member.getID())->getBattlerGraphic(), room,
                                   Town_Figure::STANDING);
        room.x += share;
    }
}

void Window_Arena::runStart(int id) {
    Game_System::playSoundClick();
    mArena.runBattle(DB_Arena::getEvent(id));
}
