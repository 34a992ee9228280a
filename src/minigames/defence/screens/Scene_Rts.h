#pragma once

#include "runtime/display/Node.h"

/// The mercenary campaign: it shows either the level screen or a level. It dispatches RTS_EXIT when the player leaves.
class Scene_Rts : public Node {
public:
    Scene_Rts() { openLevelScreen(); }

    /// Starts the level that the party has come to.
    void runStart();
    void play(int level);
    void destroy();

private:
    void openLevelScreen();
    void show(Node& screen);

    Ref<Node> myScreen;
};
