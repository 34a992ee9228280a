#pragma once

#include "minigames/snowboard/screens/Ski_Field.h"
#include "ui/Window_Text.h"

/// One run against the clock, steered by holding the pointer beside the rider. It dispatches SKI_WIN at the finish.
class Scene_Ski : public Node {
public:
    explicit Scene_Ski(int lvl);

    /// In milliseconds.
    int getTimeElapsed() const { return timeElapsed; }
    bool started() const { return myStartTime.has_value(); }
    const Ski_Run& run() const { return myRun; }

private:
    void start();
    void ride();
    void showGauges();

    Ski_Level myLevel;
    Ski_Run myRun;
    std::optional<double> myStartTime;
    int timeElapsed = 0;
    Ref<Ski_Field> myField;
    Ref<Window_Text> txtTime;
    Ref<Window_Text> txtDistance;
};
