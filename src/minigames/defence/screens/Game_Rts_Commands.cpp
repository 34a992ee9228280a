/*
 * Runs a small state machine on the player's clicks: each one either gives the field an order,
 * changes the state, or both. On a change, leaveState takes away what the old state showed, and an
 * init method builds the markers or windows of the new one. Their handlers lead back into the
 * runClick methods, which closes the circle. The choice made in one step is kept for the next:
 * sBuildTower from the bar to the cell, sCmdTower from the command bar to the move.
 */
#include "minigames/defence/screens/Game_Rts_Commands.h"

#include "minigames/defence/DB_Rts.h"
#include "minigames/defence/screens/Game_Rts_Stage.h"
#include "minigames/defence/screens/Window_Rts_Cmd.h"
#include "minigames/defence/screens/Window_Rts_Defend_Info.h"
#include "minigames/defence/screens/Window_Rts_Tower_Info.h"
#include "minigames/defence/screens/Window_Rts_Towers.h"
#include "runtime/display/Picture.h"

using namespace Rts_Grid;

namespace {

constexpr Point INFO_PANEL = {0, 320};
constexpr double ICON_SIZE = 64;
constexpr double HIGHLIGHT_ALPHA = 0.8;

// Accepts an empty reference, so leaveState can name all the things a state might show without
// asking which are there.
template <class Shown>
void dismiss(Ref<Shown>& shown) {
    if (shown)
        shown->retire();
    shown.reset();
}

} // namespace

Game_Rts_Commands::Game_Rts_Commands(Game_Rts_Field& field, Game_Rts_Stage& stage, Window_Rts_Towers& bar)
    : myField(field), myStage(stage), wTowers(bar) {
    listen(bar, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runClickBuild(e.value()); });
    listen(stage, Game_Rts_Stage::TowerClicked,
           [this](const std::shared_ptr<Game_Rts_Tower>& tower) { runClickTower(tower); });
}

void Game_Rts_Commands::update() {
    if (wInfo)
        wInfo->update();
}

void Game_Rts_Commands::changeState(State next) {
    // The command bar is built anew, since it may be for another mercenary.
    if (next == myState && next != STATE_CMD)
        return;
    // Has to run while myState still holds the old state, which leaveState reads to decide whether
    // the selection ends.
    leaveState(next);
    myState = next;
    switch (next) {
    case STATE_BUILD: initBuild(); break;
    case STATE_CMD: initCmd(); break;
    case STATE_MOVE: initMove(); break;
    case STATE_NONE: break;
    }
}

void Game_Rts_Commands::leaveState(State next) {
    dismiss(mcMarkers);
    dismiss(mcBuildTowerHighlight);
    dismiss(wTowerInfo);
    dismiss(wInfo);
    dismiss(wCMD);
    // STATE_MOVE still needs sCmdTower for its order, and on a change from one mercenary to
    // another runClickTower has already selected the new one, so neither may clear it here.
    if (myState == STATE_CMD && next != STATE_CMD && next != STATE_MOVE)
        select(nullptr);
}

void Game_Rts_Commands::initBuild() {
    wTowerInfo = myStage.LayerUI->add<Window_Rts_Tower_Info>();
    wTowerInfo->moveTo(INFO_PANEL);
    mcMarkers = myStage.LayerBG->add<Node>();
    for (const Vec2i cell : cellsWhere([this](Vec2i at) { return myField.buildable(at); })) {
        Node& marker = addMarker(cell);
        marker.listen(marker, Pointer::Click, [this, cell] { runClickBuildArea(cell); });
        // The highlight does not exist yet when this is hooked up: runClickBuild makes it after
        // changeState returns. The handler reads the member only when the pointer comes, so it
        // also finds a later replacement.
        marker.listen(marker, Pointer::Over, [this, cell] {
            mcBuildTowerHighlight->visible = true;
            mcBuildTowerHighlight->moveTo(gridToPixel(cell));
        });
    }
}

void Game_Rts_Commands::initCmd() {
    wInfo = myStage.LayerUI->add<Window_Rts_Defend_Info>(sCmdTower);
    wCMD = myStage.LayerUI->add<Window_Rts_Cmd>(*sCmdTower, myField);
    wCMD->listen(*wCMD, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runClickCmd(e.value()); });
}

void Game_Rts_Commands::initMove() {
    // Notes the click on MOVE, so that runClickMoveArea can tell the second half of a double click
    // from a real choice of cell.
    myMoveClick.begin();
    mcMarkers = myStage.LayerBG->add<Node>();
    for (const Vec2i cell : cellsWhere([this](Vec2i at) { return myField.movable(at); })) {
        Node& marker = addMarker(cell);
        marker.listen(marker, Pointer::Click, [this, cell] { runClickMoveArea(cell); });
    }
}

Node& Game_Rts_Commands::addMarker(Vec2i cell) {
    const auto marker = mcMarkers->add<Clip>("mcRtsBuildArea");
    marker->moveTo(gridToPixel(cell));
    marker->handCursor = marker->hitAsWhole = true;
    return *marker;
}

// Unmarks the old mercenary before marking the new, so at most one is marked. The shared pointer
// keeps the mercenary's object alive even if it falls while selected; the stage then just finds no
// figure to mark.
void Game_Rts_Commands::select(std::shared_ptr<Game_Rts_Tower> tower) {
    if (sCmdTower)
        myStage.select(*sCmdTower, false);
    sCmdTower = std::move(tower);
    if (sCmdTower)
        myStage.select(*sCmdTower, true);
}

void Game_Rts_Commands::runClickBuild(int index) {
    if (!canBuild || index == Window_Rts_Towers::DISABLED)
        return;
    wTowers.select(index);
    sBuildTower = myField.buildList().at(index);
    // If a mercenary was already being placed, this returns at once: the markers and the info
    // window stay, and the lines below only swap what they show.
    changeState(STATE_BUILD);
    wTowerInfo->updateTower(sBuildTower);

    dismiss(mcBuildTowerHighlight);
    mcBuildTowerHighlight = myStage.LayerSFX->add<Picture>(DB_Rts::getTowerIcon(sBuildTower));
    mcBuildTowerHighlight->setScale(GRID_SIZE / ICON_SIZE);
    mcBuildTowerHighlight->alpha = HIGHLIGHT_ALPHA;
    // It has no cell until the pointer first passes over a marker.
    mcBuildTowerHighlight->visible = false;
}

void Game_Rts_Commands::runClickBuildArea(Vec2i cell) {
    myField.hire(sBuildTower, cell);
    changeState(STATE_NONE);
}

void Game_Rts_Commands::runClickTower(const std::shared_ptr<Game_Rts_Tower>& tower) {
    if (!canBuild)
        return;
    // Comes before the change of state, because initCmd builds both windows from sCmdTower.
    select(tower);
    changeState(STATE_CMD);
}

// The order is given first, since going from STATE_CMD to STATE_NONE clears sCmdTower. CANCEL
// gives no order and only closes the bar.
void Game_Rts_Commands::runClickCmd(int command) {
    if (command == Window_Rts_Cmd::UPGRADE)
        myField.upgrade(*sCmdTower);
    else if (command == Window_Rts_Cmd::SELL)
        myField.sell(*sCmdTower);
    changeState(command == Window_Rts_Cmd::MOVE ? STATE_MOVE : STATE_NONE);
}

void Game_Rts_Commands::runClickMoveArea(Vec2i cell) {
    if (myMoveClick.isSecondHalf())
        return;
    myField.move(*sCmdTower, cell);
    changeState(STATE_NONE);
}
