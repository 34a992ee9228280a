#include "minigames/defence/screens/Game_Rts_Tutorial.h"

#include "minigames/defence/screens/Game_Rts_Defend.h"
#include "minigames/defence/screens/Window_Rts_Towers.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Picture.h"

namespace {
constexpr Rect MESSAGE = {0, 288, 800, 64};
} // namespace

Game_Rts_Tutorial::Game_Rts_Tutorial(const Game_Rts_Step& step, Game_Rts_Defend& field) : myPause(step.pauses()) {
    takesPointer = false;
    add<Picture>("rts-message-band", MESSAGE.x, MESSAGE.y);
    add<Window_Text>(step.message, MESSAGE, Window_Text::DOUBLECENTER);
    if (step.arrow)
        add<Clip>("mcRtsTutorialArrow")->moveTo(*step.arrow);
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
        if (Node* markers = field.getBuildArea())
            listen(*markers, Pointer::Click, finish);
        else
            myStranded = true;
        break;
    case Game_Rts_Step::NOTHING: break;
    }
}
