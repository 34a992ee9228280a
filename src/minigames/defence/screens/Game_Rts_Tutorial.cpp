/*
 * Shows one step of the tutorial: a message, sometimes an arrow, and a change to whether the
 * player may hire. The constructor sets all this up, then awaitClick hooks onto the part of the
 * level whose click ends the step. If that part is not there, myStranded tells the level to drop
 * the step at once.
 */
#include "minigames/defence/screens/Game_Rts_Tutorial.h"

#include "minigames/defence/screens/Game_Rts_Defend.h"
#include "minigames/defence/screens/Window_Rts_Towers.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Picture.h"

namespace {
constexpr Rect MESSAGE = {0, 0, 800, 64};
constexpr double MESSAGE_Y = 288;
constexpr double MESSAGE_Y_LOWERED = 348;

/// The message must not hide the very buttons that it speaks of.
double messageY(const Node* commandBar) {
    // A bar that ends exactly at 288 leaves the message in place; one that ends at 289 sends it
    // down to 348.
    const bool inTheWay = commandBar && commandBar->y + Window_Button::HEIGHT > MESSAGE_Y;
    return inTheWay ? MESSAGE_Y_LOWERED : MESSAGE_Y;
}
} // namespace

Game_Rts_Tutorial::Game_Rts_Tutorial(const Game_Rts_Step& step, Game_Rts_Defend& field) : myPause(step.pauses()) {
    // The awaited click has to pass through to the level beneath.
    takesPointer = false;
    Node& band = *add<Picture>("rts-message-band", 0, messageY(field.getCommandBar()));
    band.add<Window_Text>(step.message, MESSAGE, Window_Text::DOUBLECENTER);
    // The command bar can open or close while the step is up.
    onFrame([&band, &field] { band.y = messageY(field.getCommandBar()); });
    if (step.arrow)
        add<Clip>("mcRtsTutorialArrow")->moveTo(*step.arrow);
    // Ending the step does not undo this; it holds until a later step changes it.
    if (step.hiring != Game_Rts_Step::UNCHANGED)
        field.setCanBuild(step.hiring == Game_Rts_Step::UNLOCKED);
    awaitClick(step.waitsFor, field);
}

void Game_Rts_Tutorial::awaitClick(Game_Rts_Step::Wait wait, Game_Rts_Defend& field) {
    const auto finish = [this] { dispatch(Game_Event(Game_Event::CUTSCENE_FINISH)); };
    switch (wait) {
    case Game_Rts_Step::HIRING_BAR: listen(field.getWTowers(), Game_Event::SELECTION_CLICKED, finish); break;
    case Game_Rts_Step::UNIT: listen(field.getUnitArea(), Pointer::Click, finish); break;
    case Game_Rts_Step::BUILD_AREA:
        // There are markers only while a mercenary is being placed.
        if (Node* markers = field.getBuildArea())
            listen(*markers, Pointer::Click, finish);
        else
            myStranded = true;
        break;
    case Game_Rts_Step::NOTHING: break;
    }
}
