#include "town/screens/Window_Arena.h"

#include "core/Game_System.h"
#include "enemies/DB_Enemy.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Picture.h"
#include "town/DB_Arena.h"
#include "town/screens/Scene_Arena.h"
#include "town/screens/Window_Selection_Arena.h"
#include "town/screens/Window_Town_Frame.h"
#include "units/Game_Enemy.h"

#include <algorithm>

namespace {

constexpr Point TABS = {64, 32};
constexpr int TAB_COLUMNS = 10;
constexpr Point EVENTS = {64, 96};
/// The details panel; what stands on it is measured from its corner.
constexpr Point DETAILS = {320, 96};
constexpr Rect TITLE = {32, 0, 392, 32};
/// The troop stands in one row, the first figure here.
constexpr Point LINE_UP = {64, 128};
constexpr double STEP_OF_FOUR = 96;
constexpr double STEP = 128;
/// How far a figure may reach into its neighbour's place, and how tall it may stand.
constexpr double ELBOW_ROOM = 16;
constexpr double TALLEST = 176;
constexpr Point START_BUTTON = {256, 256};

} // namespace

Window_Arena::Window_Arena(Scene_Arena& arena) : mArena(arena) {
    const auto wFrame = add<Window_Town_Frame>(
        Window_Town_Frame::Look{.title = "      Battle Arena", .backdrop = "sprArena", .emblem = "iconArena"});
    wFrame->onExit([this] { mArena.exitToTown(); });
    wFrame->say("Choose a challenge!");
    add<Picture>("fMenuCoverWithTabs");
    add<Picture>("arena-view");
    fDetails = add<Node>();
    fDetails->moveTo(DETAILS);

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
    displayDetails(objArr.at(index));
}

void Window_Arena::displayDetails(int id) {
    const Game_Arena_Event event = DB_Arena::getEvent(id);
    fDetails->removeAllChildren();
    fDetails->add<Picture>("arena-banner", -DETAILS.x, -DETAILS.y); // drawn on the whole screen
    fDetails->add<Window_Text>(event.getTitle(), TITLE, Window_Text::DOUBLE);
    lineUp(event.getTroop());
    listen(*fDetails->add<Window_Button>("Battle!", START_BUTTON.x, START_BUTTON.y), Pointer::Click,
           [this, id] { runStart(id); });
}

void Window_Arena::lineUp(const std::vector<Game_Troop>& troop) {
    const double step = troop.size() == 4 ? STEP_OF_FOUR : STEP;
    Point at = LINE_UP;
    for (const Game_Troop& member : troop) {
        const auto figure = fDetails->add<Clip>(DB_Enemy::getEnemy(member.getID())->getBattlerGraphic());
        figure->moveTo(at);
        // A king is drawn large for the battle. Here it only shrinks, about its own origin, to keep to its place.
        figure->setScale(std::min({1.0, (step + ELBOW_ROOM) / figure->width(), TALLEST / figure->height()}));
        at.x += step;
    }
}

void Window_Arena::runStart(int id) {
    Game_System::playSoundClick();
    mArena.runBattle(DB_Arena::getEvent(id));
}
