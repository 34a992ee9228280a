/*
 * Chooses what a stage shows: a closed notice, or a menu that starts a match, from which a loss
 * leads back to the menu and a win to the rewards.
 */
#include "minigames/match/screens/Scene_Match_Handler.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "minigames/match/screens/Scene_Match.h"
#include "minigames/match/screens/Window_Match_Notice.h"
#include "minigames/match/screens/Window_Match_Win.h"

Scene_Match_Handler::Scene_Match_Handler(int level, int node) : mLevel(level), mNode(node) {
    if (DB_Match::isOpen(node))
        init();
    else
        put<Window_Match_Closed>(level);
}

void Scene_Match_Handler::init() {
    put<Window_Match_Menu>(mLevel, [this] { runMatch(); });
}

void Scene_Match_Handler::runMatch() {
    const auto match =
        put<Scene_Match>(mLevel, DB_Match::MODE_CLASSIC, DB_Match::getDifficulty(party().getSideQuest()));
    listen(*match, Game_Event::MATCH_WIN, [this] { win(); });
    listen(*match, Game_Event::MATCH_LOSE, [this] { init(); });
}

void Scene_Match_Handler::win() {
    // From here the button of the win window is the way out.
    bExit->visible = false;
    // The rewards are claimed as the window is built, so it lists just what this claim returned.
    listen(put<Window_Match_Win>(DB_Match::claimRewards(mNode))->getExitButton(), Pointer::Click, [] {
        Game_System::playSoundClick();
        exit();
    });
}
