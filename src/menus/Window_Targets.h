#pragma once

#include "ui/Game_Event.h"
#include "ui/Window_Button.h"

#include <vector>

class Game_Hero;
class Window_Char;

/// Whom an item or a spell is for, outside battle: the party's panels, or a USE button for all of them at once.
/// A pick withdraws the offer and dispatches SELECTION_CLICKED with the hero's place in the party, or EVERYONE.
class Window_Targets : public Node {
public:
    static constexpr int EVERYONE = -1;

    Window_Targets();

    /// The heroes that a pick stands for.
    static std::vector<Game_Hero*> heroesOf(int pick);

    /// Lights whoever a Game_Spell::Scope can reach. What is aimed at enemies reaches nobody.
    void offer(int scope);
    /// Withdraws the offer, and redraws the panels.
    void clear();

private:
    void pick(int target);

    std::vector<Ref<Window_Char>> arrChar;
    Ref<Window_Button> bUse;
};
