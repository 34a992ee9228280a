#pragma once

#include "talents/Game_Talent.h"
#include "ui/Window_Selection.h"

#include <vector>

class Game_Hero;

/// The six classes at one level, with what each would teach the hero. It reports the class picked, or BACK.
class Window_Menu_Tree_Unlock : public Window_Selection {
public:
    static constexpr int BACK = -1;

    Window_Menu_Tree_Unlock(const Game_Hero& hero, int level);

    int level() const { return tLevel; }

private:
    void addRow(const Game_Hero& hero, int tClass);
    static void listSpells(Node& row, const std::vector<Game_Talent>& nodes);
    static void countNodes(Node& row, const std::vector<Game_Talent>& nodes);

    int tLevel;
};
