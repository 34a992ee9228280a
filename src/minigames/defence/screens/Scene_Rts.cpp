/*
 * Switches between the level screen and a level, keeping the one on show in myScreen. When a level
 * reports its result, a retry plays the same level anew, while a win, which first advances the
 * campaign, and an exit both return to the level screen.
 */
#include "minigames/defence/screens/Scene_Rts.h"

#include "core/Game_System.h"
#include "minigames/defence/Rts_Campaign.h"
#include "minigames/defence/screens/Game_Rts_Defend.h"
#include "minigames/defence/screens/Window_Rts_Map.h"
#include "ui/Game_Event.h"

void Scene_Rts::runStart() {
    play(Rts_Campaign::nextLevel());
}

void Scene_Rts::play(int level) {
    // Has to come before listen, which hooks onto whatever myScreen holds.
    show(*make<Game_Rts_Defend>(level));
    Game_System::playMusic("musCastle");
    listen(*myScreen, Game_Event::RTS, [this, level](const Game_Event& result) {
        if (result.value() == Game_Rts_Defend::DEFEND_RETRY)
            return play(level);
        if (result.value() == Game_Rts_Defend::DEFEND_WIN)
            Rts_Campaign::advance();
        openLevelScreen();
    });
}

void Scene_Rts::destroy() {
    myScreen->retire();
    dispatch(Game_Event(Game_Event::RTS_EXIT));
}

void Scene_Rts::openLevelScreen() {
    Game_System::stopMusic();
    show(*make<Window_Rts_Map>(*this));
}

void Scene_Rts::show(Node& screen) {
    if (myScreen)
        myScreen->retire();
    myScreen = &screen;
    addChild(screen);
}
