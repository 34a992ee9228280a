#pragma once

#include "world/screens/Map_View.h"
#include "world/screens/Window_Map_Action.h"

/// The world map: the party travels from place to place and enters them. Every visit saves the game.
class Scene_Map : public Node {
public:
    /// The arena is no place on the map, and stands for wherever the party is.
    explicit Scene_Map(int nodeID);

    /// The town, minigame or dungeon that a node opens.
    static Ref<Node> getScene(int id);

    /// The node that the party stands on, or is travelling to.
    int getCurrNodeId() const { return active; }
    /// Null unless the party is standing still.
    const Window_Map_Action* actionBar() const { return wAction.get(); }

private:
    enum State { STATE_STOP, STATE_WAIT, STATE_MOVE };

    void init();
    void update();
    void createActions();
    void destroyActions();
    void runAction(int action);
    void runDebug(int action);
    /// Catches up with places that have been opened since the map was built.
    void openNodes();
    void setActive(int node);
    void enterNode(bool hardMode);

    Ref<Map_View> layerGame = add<Map_View>();
    Ref<Node> layerUI = add<Node>();
    Ref<Node> layerMenu;
    Ref<Window_Map_Action> wAction;
    int active;
    State myState = STATE_STOP;
};
