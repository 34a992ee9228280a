/*
 * Ties a run to the screen and the clock. The constructor sets up the field, the gauges and a
 * countdown, and only when that ends does start() note the time, listen to the pointer and hand
 * the frames to ride(). ride() then steps the run, shows it and updates the gauges until the
 * finish.
 */
#include "minigames/snowboard/screens/Scene_Ski.h"

#include "core/DB_Data.h"
#include "core/Game_System.h"
#include "minigames/snowboard/Ski_Tracks.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "ui/Game_Countdown.h"
#include "ui/Game_Event.h"

#include <cstdio>

namespace {

constexpr Point TIME_TEXT = {32, 64};
constexpr Point DISTANCE_TEXT = {32, 128};
/// Centred over the field.
constexpr Rect COUNTDOWN = {Ski_Field::OFFSET, 228, DB_Ski::ROOM_WIDTH, 32};

/// To the nearest 1 / `parts`, without trailing zeros.
std::string rounded(double value, double parts) {
    // With `parts` 10, 16.04 becomes 160 and prints as 16.
    char text[32];
    std::snprintf(text, sizeof text, "%g", DB_Data::round(value * parts) / parts);
    return text;
}

} // namespace

// myRun views the vector inside myLevel, so the class has to declare myLevel first.
Scene_Ski::Scene_Ski(int lvl) : myLevel(buildSkiTrack(lvl)), myRun(myLevel.getLevel()) {
    Game_System::playMusic("musMiniSki");
    add<Shape>(Stage::SCREEN, 0, 0);
    myField = add<Ski_Field>(myRun);
    add<Picture>("sprSkiBorder");
    add<Picture>("sprSkiBorder", Stage::SCREEN.width, 0)->scaleX = -1; // the same on the right
    txtTime = add<Window_Text>("", TIME_TEXT.x, TIME_TEXT.y);
    txtDistance = add<Window_Text>("", DISTANCE_TEXT.x, DISTANCE_TEXT.y);
    add<Game_Countdown>(COUNTDOWN, Window_Text::DOUBLECENTER, [this] { start(); });
}

void Scene_Ski::start() {
    myStartTime = gameTime();
    listen(*this, Pointer::Press, [this](const PointerEvent& e) { myRun.press(e.position.x - Ski_Field::OFFSET); });
    // Listens on the stage, so that letting go outside this scene ends the steering too.
    listen(stage(), Pointer::ReleaseAnywhere, [this] { myRun.release(); });
    onFrame(&Scene_Ski::ride);
}

void Scene_Ski::ride() {
    // Read before the step, so the frame that reaches the finish still updates the time and
    // announces the win, once. Later frames only keep the field moving.
    const bool wasFinished = myRun.finished();
    myRun.step();
    myField->show(myRun);
    if (wasFinished)
        return;
    timeElapsed = DB_Data::round(gameTime() - *myStartTime);
    showGauges();
    if (myRun.finished())
        dispatch(Game_Event(Game_Event::SKI_WIN));
}

void Scene_Ski::showGauges() {
    txtTime->setText("TIME:\n" + DB_Data::parseTime(timeElapsed));
    txtDistance->setText("Distance:\n" + rounded(myRun.distance(), 100) + "\n\nSpeed:\n" + rounded(myRun.speed(), 10));
}
