/*
 * Drives the attempts at one puzzle level. Each frame moves the game on by the clock time since
 * the last one, redraws the board and then looks at the bot. A failure raises a prompt whose
 * answer either starts a fresh attempt or leaves, while success and leaving both end in the same
 * closing step. Clicks become grid cells for the game, except while a prompt is open or a retry
 * has only just begun.
 */
#include "minigames/pathpuzzle/screens/Scene_Path.h"

#include "core/DB_Data.h"
#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "ui/Scene_Minigame.h"
#include "units/DB_Hero.h"

namespace {

constexpr int RETRY_DELAY_FRAMES = 2;

std::string errorText(Game_PPlayer::Failure failure) {
    const std::string bot = DB_Hero::getHeroNameID(DB_Hero::HERO2) + ".bot";
    switch (failure) {
    case Game_PPlayer::CORRUPTED: return "Error: 405\n" + bot + " corrupted! \nRetry?";
    case Game_PPlayer::CRASHED: return "Error: 101\n" + bot + " has crashed! \nRetry?";
    default: return "Error: 10\n" + bot + " deleted! \nRetry?";
    }
}

} // namespace

Scene_Path::Scene_Path(int level) : selectLevel(Game_PLevel::get(level)) {
    add<Picture>("path-works");
    layerBoard = add<Node>();
    add<Picture>("sprSkiBorder");
    add<Picture>("sprSkiBorder", Stage::SCREEN.width, 0)->scaleX = -1; // the same on the right
    listen(*add<Window_Button>("EXIT", Scene_Minigame::EXIT_BUTTON.x, Scene_Minigame::EXIT_BUTTON.y), Pointer::Click,
           [this] { runExit(); });
    listen(*layerBoard, Pointer::Click, [this](const PointerEvent& e) { click(e.position); });
    setLevel();
    onFrame(&Scene_Path::play);
}

void Scene_Path::setLevel() {
    // The board refers to the attempt inside myGame, which emplace destroys and replaces. The old
    // board is therefore retired first, and the new one is made last.
    if (myBoard)
        myBoard->retire();
    myGame.emplace(selectLevel);
    myBoard = layerBoard->add<Path_Board>(*myGame);
    // Without this the first step of the first attempt would take in the whole game clock, as
    // lastTime starts at 0.
    lastTime = static_cast<long long>(gameTime());
}

void Scene_Path::click(Point onScreen) {
    const Point point = myBoard->globalToLocal(onScreen);
    const int col = DB_Data::pxToGrid(point.x);
    if (!wP && ctrDelay == 0 && point.x >= 0 && col < Path_Grid::ROOM_WIDTH)
        myGame->click({col, DB_Data::pxToGrid(point.y)});
}

void Scene_Path::play() {
    const auto now = static_cast<long long>(gameTime());
    // The exchange stores the new reading and hands back the old one. Both are cut to whole
    // milliseconds before the subtraction, so no fraction is lost over time: 1000.6 and 1017.2
    // give a step of 17.
    myGame->step(static_cast<int>(now - std::exchange(lastTime, now)));
    myBoard->refresh();
    ctrDelay = std::max(ctrDelay - 1, 0);
    checkPlayerStatus();
}

void Scene_Path::checkPlayerStatus() {
    // Failure is asked first, so it outranks success should both hold.
    if (myGame->bot().getFailStatus() != Game_PPlayer::NONE)
        playerFail();
    else if (myGame->bot().success())
        finish(Game_Event::LOCKPICK_WIN);
}

void Scene_Path::playerFail() {
    // The check comes round on each frame while the bot stays failed, and would otherwise stack up
    // prompts.
    if (wP)
        return;
    wP = add<Window_Prompt>(errorText(myGame->bot().getFailStatus()));
    listen(*wP, Game_Event::PROMPT_ANS, [this](const Game_Event& e) { runPrompt(e.promptAnswer()); });
}

void Scene_Path::runPrompt(bool retry) {
    // Emptying wP lets clicks through again and allows the next failure to raise its own prompt.
    std::exchange(wP, {})->close();
    if (!retry) {
        runExit();
        return;
    }
    setLevel();
    ctrDelay = RETRY_DELAY_FRAMES;
}

void Scene_Path::runExit() {
    Game_System::playSoundCancel();
    finish(Game_Event::LOCKPICK_EXIT);
}

void Scene_Path::finish(const Game_Event::Type& how) {
    stopListening();
    dispatch(Game_Event(how));
}
