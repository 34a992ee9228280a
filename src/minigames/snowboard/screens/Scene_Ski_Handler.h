#pragma once

#include "ui/Double_Click.h"
#include "ui/Scene_Minigame.h"

/// The snowboard course: the menu of tracks, a run, its result, and the menu again. While the story asks for a run,
/// track 1 starts at once.
class Scene_Ski_Handler : public Scene_Minigame {
public:
    Scene_Ski_Handler() { init(); }

private:
    void init();
    void runTrack(int track);
    void skiWin(int track, int time);

    /// The menu puts a track where CONTINUE was.
    Double_Click myContinue;
};
