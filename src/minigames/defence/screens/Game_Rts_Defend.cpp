/*
 * Drives a level from frame to frame: run ticks the field, lets the stage and the commands catch
 * up, and passes to endLevel once there is an outcome. Events from the stage come back to refresh
 * the gold and to change the tutorial step. The menu and the closing windows share one modal slot,
 * myModal, while bPaused holds run still. Each way out of the level, from the menu or from the
 * ending, goes through report.
 */
#include "minigames/defence/screens/Game_Rts_Defend.h"

#include "minigames/defence/DB_Rts_CS.h"
#include "minigames/defence/screens/Game_Rts_Commands.h"
#include "minigames/defence/screens/Game_Rts_Stage.h"
#include "minigames/defence/screens/Game_Rts_Tutorial.h"
#include "minigames/defence/screens/Window_Rts_Cmd.h"
#include "minigames/defence/screens/Window_Rts_Defend_Menu.h"
#include "minigames/defence/screens/Window_Rts_Defend_UI.h"
#include "minigames/defence/screens/Window_Rts_Defend_Victory.h"
#include "minigames/defence/screens/Window_Rts_Towers.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Prompt.h"

namespace {
/// Frames from the end of a level to its closing screen.
constexpr int CLOSING_WAIT = 90;
} // namespace

// The members are built in the order of their declaration, and each draws on earlier ones: the
// field reports to the stage, the bar lists what the field offers, and the commands refer to all
// three.
Game_Rts_Defend::Game_Rts_Defend(int lvl)
    : iLevel(lvl), myStage(add<Game_Rts_Stage>()),
      myField(DB_Rts::getLevel(lvl), DB_Rts_CS::getTowers(), DB_Rts_CS::getUpgrades(), *myStage),
      wTowers(myStage->LayerUI->add<Window_Rts_Towers>(myField.buildList(), myField.upgrades())),
      wUI(myStage->LayerUI->add<Window_Rts_Defend_UI>()),
      myCommands(make<Game_Rts_Commands>(myField, *myStage, *wTowers)) {
    myStage->setGenericLevel(myField.ground().cells());
    listen(*myStage, Game_Rts_Stage::PurseChanged, [this] { refreshGold(); });
    listen(*myStage, Game_Rts_Stage::TutorialStep, [this](int id) { showTutorial(id); });
    listen(*wUI, Game_Event::SELECTION_CLICKED, [this] { runClickUI(); });
    // The listener above hears only later changes, so the starting gold is shown by hand.
    refreshGold();
    onFrame(&Game_Rts_Defend::run);
}

void Game_Rts_Defend::run() {
    if (bPaused)
        return;
    // The tick goes first, so that the figures are drawn where this frame leaves them. The outcome
    // is read last, so the deciding tick is still shown.
    myField.tick();
    myStage->update();
    myCommands->update();
    if (myField.outcome() != Game_Rts_Field::UNDECIDED)
        endLevel();
}

void Game_Rts_Defend::refreshGold() {
    wTowers->checkGold(myField);
    wUI->refreshGold(myField.gold());
}

// The tutorial

void Game_Rts_Defend::setCanBuild(bool canBuild) {
    myCommands->canBuild = canBuild;
}

Node* Game_Rts_Defend::getBuildArea() const {
    return myCommands->getBuildArea();
}

Node& Game_Rts_Defend::getUnitArea() const {
    return *myStage->LayerUnit;
}

const Node* Game_Rts_Defend::getCommandBar() const {
    return myCommands->getCommandBar();
}

void Game_Rts_Defend::showTutorial(int id) {
    // The old step goes before the new one is made; an id of NONE therefore just ends the
    // tutorial.
    tutorialFinish();
    if (id == DB_Rts::NONE)
        return;
    tutorial = myStage->LayerUI->add<Game_Rts_Tutorial>(DB_Rts::getTutorial(id), *this);
    // Has to come before the check for a stranded step, so that tutorialFinish can lift the pause
    // again.
    bPaused = tutorial->getPause();
    listen(*tutorial, Game_Event::CUTSCENE_FINISH, [this] { tutorialFinish(); });
    if (tutorial->isStranded())
        tutorialFinish();
}

void Game_Rts_Defend::tutorialFinish() {
    if (!tutorial)
        return;
    // A step that did not pause the level leaves bPaused as it is, so its end does not set the
    // field running behind an open menu.
    if (tutorial->getPause())
        bPaused = false;
    tutorial->retire();
    tutorial.reset();
}

// The pause menu

template <class Window, class... Args>
Window& Game_Rts_Defend::openModal(Args&&... args) {
    // The window hangs under the picture that myModal holds, so closeModal has a single node to
    // retire, and two modal windows never stand at once.
    closeModal();
    myModal = myStage->LayerUI->add<Picture>("fPrompt2");
    return *myModal->add<Window>(std::forward<Args>(args)...);
}

void Game_Rts_Defend::closeModal() {
    if (myModal)
        myModal->retire();
    myModal.reset();
}

void Game_Rts_Defend::runClickUI() {
    bPaused = true;
    listen(openModal<Window_Rts_Defend_Menu>(), Game_Event::SELECTION_CLICKED,
           [this](const Game_Event& e) { runDefenseMenu(e.value()); });
}

void Game_Rts_Defend::runDefenseMenu(int choice) {
    if (choice == Window_Rts_Defend_Menu::RETRY)
        confirm("RETRY? Are you sure?", DEFEND_RETRY);
    else if (choice == Window_Rts_Defend_Menu::EXIT)
        confirm("EXIT? Are you sure?", DEFEND_EXIT);
    else
        resume();
}

void Game_Rts_Defend::confirm(std::string_view question, Result result) {
    // Without this, a double click on RETRY or EXIT would also answer the question that it has
    // just brought up.
    myMenuClick.begin();
    listen(openModal<Window_Prompt>(question), Game_Event::PROMPT_ANS, [this, result](const Game_Event& e) {
        if (!myMenuClick.isSecondHalf())
            e.promptAnswer() ? report(result) : resume();
    });
}

void Game_Rts_Defend::resume() {
    closeModal();
    bPaused = false;
}

// The end of the level

void Game_Rts_Defend::endLevel() {
    // With run off the frame, the field stands still behind the logo and the outcome cannot start
    // the ending a second time.
    offFrame(&Game_Rts_Defend::run);
    myStage->LayerUI->add<Clip>(myField.outcome() == Game_Rts_Field::VICTORY ? "mcVictoryLogo" : "mcDefeatLogo");
    waitTimer = CLOSING_WAIT;
    onFrame(&Game_Rts_Defend::wait);
}

void Game_Rts_Defend::wait() {
    // Tests before it subtracts: the calls that find 90 down to 1 return, and the 91st, which
    // finds 0, opens the closing window.
    if (waitTimer-- > 0)
        return;
    // Otherwise the next frame would open another window over this one.
    offFrame(&Game_Rts_Defend::wait);
    if (myField.outcome() == Game_Rts_Field::VICTORY)
        listen(openModal<Window_Rts_Defend_Victory>(iLevel).bExit(), Pointer::Click, [this] { report(DEFEND_WIN); });
    else
        listen(openModal<Window_Prompt>("Retry?"), Game_Event::PROMPT_ANS,
               [this](const Game_Event& e) { report(e.promptAnswer() ? DEFEND_RETRY : DEFEND_EXIT); });
}

void Game_Rts_Defend::report(Result result) {
    dispatch(Game_Event(Game_Event::RTS, result));
}
