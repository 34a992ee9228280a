#pragma once

#include "minigames/fishing/screens/Fishing_Tackle.h"
#include "ui/Scene_Minigame.h"

/// A fishing spot: CAST when the gauge is high, then REEL to keep the line steady, for as long as the player likes.
class Scene_Fishing : public Scene_Minigame {
public:
    explicit Scene_Fishing(int spot);

    const Game_Fishing& game() const { return myGame; }

private:
    void createGauges();
    void cast();
    void tick();
    void endFight(Game_Fishing::Outcome outcome);
    void refresh();

    Game_Fishing myGame;
    Ref<Fishing_Tackle> myTackle;
    Ref<Window_Text> txtRate;
    Ref<Window_Text> txtRares;
    Ref<Clip> mcBarBite;
    Ref<Clip> mcBarDist;
    Ref<Window_Button> bCast;
    Ref<Window_Button> bReel;
};
