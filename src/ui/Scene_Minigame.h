#pragma once

#include "ui/Window_Button.h"

/// A small game on a node of the world map: whatever is played, and over it an EXIT button that leads back.
class Scene_Minigame : public Node {
public:
    static constexpr Point EXIT_BUTTON = {640, -16}; // it hangs from the top edge

protected:
    Scene_Minigame();

    /// Ends all that shows beneath the button, and makes this in its place.
    template <class T, class... Args>
    Ref<T> put(Args&&... args) {
        layerGame->retireChildren();
        return layerGame->add<T>(std::forward<Args>(args)...);
    }

    /// What the button does: the cancel sound, then exit().
    virtual void runExit();
    /// Changes to the world map, which ends all that runs here.
    static void exit();

    Ref<Node> layerGame;
    Ref<Window_Button> bExit;
};
