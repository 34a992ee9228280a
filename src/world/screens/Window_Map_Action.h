#pragma once

#include "ui/Window_Selection.h"

#include <vector>

struct Game_Map_Node;

/// The buttons of the world map while the party stands on a node: enter it, travel on, or open a menu.
class Window_Map_Action : public Window_Selection {
public:
    enum Action : int { UP, DOWN, LEFT, RIGHT, ENTER, MENU, SAVE, OPTION, ENTERHARD, DEBUG2 = 98, DEBUG = 99 };

    static constexpr int NO_DIFFICULTY = -1;

    explicit Window_Map_Action(const Game_Map_Node& node);

    /// The node that UP, DOWN, LEFT or RIGHT leads to.
    static int neighbour(const Game_Map_Node& node, int arrow);
    /// How hard a dungeon is after the ending, from 1 to 4.
    static int getDungeonDifficulty(int node);

    /// What the buttons, the arrows' discs and the difficulty badge cover of the screen.
    const std::vector<Rect>& coveredAreas() const { return myCovered; }

private:
    void addEnterButtons(const Game_Map_Node& node);
    Window_Button& addLabelled(std::string_view label, Point at, Action action);

    std::vector<Rect> myCovered;
};
