/*
 * Runs a fishing spot as a loop of cast, wait, reel and rest around a Game_Fishing, which holds
 * the rules. Timers and the two buttons push that game onward, while a steady tick asks it for an
 * outcome and passes its state to the tackle, the gauges and the buttons. The game is the only
 * source of state: the scene keeps no copy, so refresh() reads everything anew. The countdown
 * starts the first round and endFight() each later one.
 */
#include "minigames/fishing/screens/Scene_Fishing.h"

#include "core/DB_Data.h"
#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "ui/Game_Countdown.h"
#include "ui/Game_Message_Float.h"
#include "ui/Game_Object_Float.h"

namespace {
constexpr Point RATE_TEXT = {24, 24};
constexpr Point RARE_LIST = {24, 48};
constexpr double UI_X = 512;
constexpr double UI_Y = 320;
constexpr double UI_ROW = 24;
constexpr Point ACTION_BUTTON = {640, 256};
/// A box that fits its text, which grows to the right from x 400.
constexpr Rect COUNTDOWN = {400, 240, 0, 0};

// Two flights of 2000 ms: the bobber lands halfway through, then lies still for 2000 ms before the
// reeling starts.
constexpr double FIRST_NIBBLE_MS = 2 * Fishing_Tackle::FLIGHT_MS;
constexpr double REST_MS = 3000;
} // namespace

Scene_Fishing::Scene_Fishing(int spot) : myGame(spot) {
    Game_System::playMusic("musFishing");
    layerGame->add<Clip>("bgFish1");
    myTackle = layerGame->add<Fishing_Tackle>();
    txtRate = add<Window_Text>("", RATE_TEXT.x, RATE_TEXT.y);
    txtRares = add<Window_Text>(myGame.rareListText(), RARE_LIST.x, RARE_LIST.y);
    createGauges();

    bCast = add<Window_Button>("CAST", ACTION_BUTTON.x, ACTION_BUTTON.y);
    listen(*bCast, Pointer::Click, [this] { cast(); });
    // Shares its place with CAST. refresh() shows each in a different state, so the two are never
    // seen together.
    bReel = add<Window_Button>("REEL", ACTION_BUTTON.x, ACTION_BUTTON.y);
    listen(*bReel, Pointer::Click, [this] { myGame.reel(); });

    add<Game_Countdown>(COUNTDOWN, Window_Text::DOUBLE, [this] { myGame.startCast(); });
    every(Game_Fishing::TICK_MS, [this] { tick(); });
    refresh();
}

void Scene_Fishing::createGauges() {
    const auto panel = add<Picture>("fishing-panel", UI_X, UI_Y);
    panel->add<Window_Text>("LINE STABILITY", 0, 0);
    mcBarBite = panel->add<Clip>("mcBarBite", 0, UI_ROW);
    panel->add<Window_Text>("DISTANCE", 0, 2 * UI_ROW);
    mcBarDist = panel->add<Clip>("mcBarDist", 0, 3 * UI_ROW);
}

void Scene_Fishing::cast() {
    myGame.cast();
    myTackle->cast(myGame.distance());
    after(FIRST_NIBBLE_MS, [this] { myGame.startReel(); });
    refresh();
}

void Scene_Fishing::tick() {
    // The outcome is judged before the state, so that a finished fight is announced whatever state
    // the game is left in. An idle game returns early and leaves the display as it was last drawn.
    if (const Game_Fishing::Outcome outcome = myGame.tick(); outcome != Game_Fishing::NOTHING)
        endFight(outcome);
    else if (myGame.state() == Game_Fishing::S_IDLE)
        return;
    else if (myGame.state() == Game_Fishing::S_CAST)
        myTackle->leaveWater(false);
    else
        myTackle->show(myGame);
    refresh();
}

void Scene_Fishing::endFight(Game_Fishing::Outcome outcome) {
    myTackle->leaveWater(true);
    const Point centre = Stage::SCREEN.centre();
    if (outcome == Game_Fishing::LANDED)
        add<Game_Object_Float>(Game_Inventory{myGame.fish()->fish, 1}, centre.x, centre.y);
    else
        add<Game_Message_Float>("Fish got away!", centre.x, centre.y);
    // A fight may change this list, and nothing else after the constructor writes it.
    txtRares->setText(myGame.rareListText());
    after(REST_MS, [this] { myGame.startCast(); });
}

// Needed after each change of state. The timers that call startCast() and startReel() leave it to
// the next tick.
void Scene_Fishing::refresh() {
    bCast->visible = myGame.state() == Game_Fishing::S_CAST;
    bReel->visible = myGame.state() == Game_Fishing::S_BITE;
    mcBarBite->gotoAndStop(DB_Data::round(myGame.linePower()));
    mcBarDist->gotoAndStop(DB_Data::round(myGame.distance()));
    txtRate->setText(myGame.rateText());
}
