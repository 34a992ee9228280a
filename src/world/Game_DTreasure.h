#pragma once

#include "world/Game_DUnit.h"
#include "world/Game_Treasure.h"

/// A chest in the middle of its room. It pays once, at a touch, and stands open ever after.
class Game_DTreasure : public Game_DUnit {
public:
    enum class Answer { None, Locked, Opened };

    explicit Game_DTreasure(Game_Treasure treasure);

    const Game_Treasure& getTreasure() const { return myTreasure; }
    bool isOpen() const { return bOpen; }
    /// Whether it is shut and the party lacks the key.
    bool isLocked() const;

    /// One frame. A locked chest says so once for each contact.
    Answer runCheckPlayer(const Game_DUnit& hero);

private:
    void open();

    Game_Treasure myTreasure;
    bool bOpen;
    bool colPlayer = false;
};
