#pragma once

#include "runtime/display/Node.h"

#include <string_view>

class Game_Enemy;

/// What the bestiary knows of one enemy: its figure, beside either its stats and skills or its resistances.
class Window_Bestiary_Entry : public Node {
public:
    /// An enemy that is `counted` toward the bestiary achievement shows how far that has come.
    Window_Bestiary_Entry(std::string_view title, const Game_Enemy& enemy, bool counted);

private:
    void addFigure(std::string_view battler);
    void addPageButton(std::string_view label, Point place, bool stats);

    Ref<Node> layerStats;
    Ref<Node> layerResist;
};
