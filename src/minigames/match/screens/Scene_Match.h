#pragma once

#include "minigames/match/screens/Match_Board.h"
#include "minigames/match/screens/Match_Lane.h"
#include "ui/Game_Event.h"
#include "ui/Window_Button.h"

/// One match: what the board scores strikes the lane. It dispatches MATCH_WIN or MATCH_LOSE once its banner has shown.
class Scene_Match : public Node {
public:
    Scene_Match(int level, DB_Match::Mode mode, DB_Match::Difficulty difficulty);

private:
    void score(int gems);
    void coolDown();
    void reset();
    void finish(std::string_view banner, const Game_Event::Type& result);

    Ref<Window_Text> txtScore;
    Ref<Match_Board> gMatch;
    Ref<Match_Lane> gDefense;
    Ref<Window_Button> bReset;
    int myScore = 0;
    /// In seconds.
    int resetCD = 10;
};
