#pragma once

#include <functional>
#include <utility>

/// The one pause that a battle is in at any time, and the step that follows it.
class Battle_Pacer {
public:
    /// Sits out `frames` frames and runs `step` in the one after.
    void wait(int frames, std::function<void()> step) {
        myFramesLeft = frames;
        myStep = std::move(step);
    }

    void runFrame() {
        if (myFramesLeft > 0)
            --myFramesLeft;
        else if (myStep)
            std::exchange(myStep, nullptr)();
    }

private:
    int myFramesLeft = 0;
    std::function<void()> myStep;
};
