#pragma once

#include "ui/Scene_Minigame.h"

/// A gem-match stage. While the party's side quest leads here it offers matches until one is won, and then pays.
class Scene_Match_Handler : public Scene_Minigame {
public:
    Scene_Match_Handler(int level, int node);

private:
    void init();
    void runMatch();
    void win();
    void runExit() override { exit(); }

    int mLevel;
    int mNode;
};
