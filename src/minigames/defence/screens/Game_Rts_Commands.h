#pragma once

#include "minigames/defence/Game_Rts_Field.h"
#include "runtime/display/Node.h"
#include "ui/Double_Click.h"

class Game_Rts_Stage;
class Window_Rts_Cmd;
class Window_Rts_Defend_Info;
class Window_Rts_Tower_Info;
class Window_Rts_Towers;

/// Turns the player's clicks into orders: hiring, selecting, moving and upgrading. It works on while the field is
/// paused.
class Game_Rts_Commands : public Object {
public:
    /// All three have to outlive it.
    Game_Rts_Commands(Game_Rts_Field& field, Game_Rts_Stage& stage, Window_Rts_Towers& bar);

    /// While false, the hiring bar and the mercenaries ignore clicks. One already chosen can still be placed.
    bool canBuild = true;

    /// The markers of the free cells while a mercenary is being placed, and otherwise null.
    Node* getBuildArea() const { return myState == STATE_BUILD ? mcMarkers.get() : nullptr; }
    /// The selected mercenary's orders, or null.
    const Window_Rts_Cmd* getCommandBar() const { return wCMD.get(); }
    /// Keeps the selected mercenary's overlay up to date.
    void update();

private:
    enum State : int { STATE_NONE, STATE_BUILD, STATE_CMD, STATE_MOVE };

    void changeState(State next);
    void leaveState(State next);
    void initBuild();
    void initCmd();
    void initMove();
    Node& addMarker(Vec2i cell);
    void select(std::shared_ptr<Game_Rts_Tower> tower);

    void runClickBuild(int index);
    void runClickBuildArea(Vec2i cell);
    void runClickTower(const std::shared_ptr<Game_Rts_Tower>& tower);
    void runClickCmd(int command);
    void runClickMoveArea(Vec2i cell);

    Game_Rts_Field& myField;
    Game_Rts_Stage& myStage;
    Window_Rts_Towers& wTowers;

    State myState = STATE_NONE;
    int sBuildTower = -1; ///< the id of the mercenary chosen on the bar
    std::shared_ptr<Game_Rts_Tower> sCmdTower;
    Double_Click myMoveClick; ///< a marker comes up where MOVE was

    // What the present state shows.
    Ref<Node> mcMarkers;
    Ref<Node> mcBuildTowerHighlight;
    Ref<Window_Rts_Tower_Info> wTowerInfo;
    Ref<Window_Rts_Defend_Info> wInfo;
    Ref<Window_Rts_Cmd> wCMD;
};
