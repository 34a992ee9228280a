#pragma once

#include "battle/screens/Window_Battle_Boss.h"
#include "battle/screens/Window_Battle_Track.h"
#include "ui/Window_Char_Small.h"

#include <vector>

/// What lies over every battle: the party's panels, the time track, the help line and a boss's bar.
class Window_Battle_UI : public Node {
public:
    /// Adds the strip along the bottom of the screen to a window, and answers its empty text.
    static Ref<Window_Text> addHelpLine(Node& window);

    explicit Window_Battle_UI(Battle_Field& field);

    /// In party order.
    const std::vector<Ref<Window_Char_Small>>& getChars() const { return bChar; }
    Window_Text& getHelpText() const { return *myHelpText; }
    Window_Battle_Track& getTrack() const { return *wTrack; }

    void refreshUI();
    /// Lights the panel of the unit whose turn it is, if it has one, and no other.
    void charTurn(const Game_Unit& unit);
    void showNextForm(Game_Enemy& enemy);

private:
    Ref<Window_Battle_Track> wTrack;
    std::vector<Ref<Window_Char_Small>> bChar;
    Ref<Window_Text> myHelpText;
    Ref<Window_Battle_Boss> wBoss;
};
