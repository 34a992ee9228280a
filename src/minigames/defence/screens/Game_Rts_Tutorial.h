#pragma once

#include "minigames/defence/DB_Rts.h"
#include "runtime/display/Node.h"

class Game_Rts_Defend;

/// A step of the tutorial, shown over the field. One that waits for a click dispatches CUTSCENE_FINISH when it comes.
class Game_Rts_Tutorial : public Node {
public:
    Game_Rts_Tutorial(const Game_Rts_Step& step, Game_Rts_Defend& field);

    bool getPause() const { return myPause; }
    /// True when the click that it would wait for can never come.
    bool isStranded() const { return myStranded; }

private:
    void awaitClick(Game_Rts_Step::Wait wait, Game_Rts_Defend& field);

    bool myPause;
    bool myStranded = false;
};
