#pragma once

#include "runtime/display/Clip.h"

#include <string_view>

/// The manual. Its pages are the frames of the clip gameManual, and each chapter begins at a label.
class Window_Help : public Node {
public:
    enum Chapter : int {
        CONTENTS,
        START,
        CHARACTERS,
        CONTROLS,
        MAP,
        DUNGEON,
        BATTLE,
        MECHANICS,
        MENU,
        TOWN,
        MINIGAMES
    };

    explicit Window_Help(std::string_view label);

private:
    void openAt(std::string_view label);
    void turnPage(int step);
    void setupPage();
    void addContents(Point place, Chapter first, Chapter last);
    void runExit();

    Ref<Clip> mcManual;
    Ref<Node> layerPage;
    int contentsFrame = 0;
};
