#pragma once

#include "runtime/display/Node.h"
#include "ui/Double_Click.h"

class Scene_Rts;
class Window_Selection;

/// The level screen: which level comes next, whom it asks for, and the way into it.
class Window_Rts_Map : public Node {
public:
    /// The scene has to outlive it.
    explicit Window_Rts_Map(Scene_Rts& scene);

private:
    enum Value : int { VIEW, START };

    void showLevel();
    void runMenu(int choice);

    Scene_Rts& rts;
    Ref<Window_Selection> wMenu;
    Double_Click myBackClick; ///< EXIT lies under the BACK of the victory window and of the viewer
};
