#pragma once

#include "ui/Window_Selection.h"

class Game_Rts_Field;

/// The hiring bar along the bottom of the screen. It reports a button's place in the list.
class Window_Rts_Towers : public Window_Selection {
public:
    /// What a button reports that cannot be bought from.
    static constexpr int DISABLED = -1;

    Window_Rts_Towers(const std::vector<int>& towers, const std::vector<int>& upgrades);

    /// Disables whoever cannot be hired now, and drops the highlight.
    void checkGold(const Game_Rts_Field& field);
};
