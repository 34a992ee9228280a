/*
 * Swaps between the menu, a run and its result. init() is both the start and the point to which a
 * closed result window returns, and it asks the story anew each time.
 */
#include "minigames/snowboard/screens/Scene_Ski_Handler.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "minigames/snowboard/screens/Scene_Ski.h"
#include "minigames/snowboard/screens/Window_Ski_Menu.h"
#include "minigames/snowboard/screens/Window_Ski_Win.h"
#include "town/DB_Events.h"
#include "ui/Game_Event.h"

namespace {

bool storyAsksForRun() {
    return party().getMainQuest() == DB_Events::MQ5_SKI;
}

} // namespace

void Scene_Ski_Handler::init() {
    Game_System::stopMusic();
    bExit->visible = true;
    if (storyAsksForRun()) {
        runTrack(1);
        return;
    }
    put<Clip>("ski-summit");
    layerGame->add<Window_Ski_Menu>([this](int track) {
        if (!myContinue.isSecondHalf())
            runTrack(track);
    });
}

void Scene_Ski_Handler::runTrack(int track) {
    const auto run = put<Scene_Ski>(track);
    // Binds the scene itself, since the local `run` is gone when the event comes.
    listen(*run, Game_Event::SKI_WIN, [this, track, &run = *run] { skiWin(track, run.getTimeElapsed()); });
}

void Scene_Ski_Handler::skiWin(int track, int time) {
    bExit->visible = false;
    add<Window_Ski_Win>(track, time, DB_Ski::recordRun(track, time), [this] {
        // Has to begin before the menu is back, as the menu's callback asks it about each click.
        myContinue.begin();
        init();
    });
    // Any finish moves the quest on, whatever its time, and does so before the window's callback
    // runs init() again.
    if (storyAsksForRun())
        party().progressMainQuest(DB_Events::MQ5_SKI, DB_Events::getQuest(DB_Events::MQ5_SKI).nextId);
}
