#pragma once

/// One square of the lock puzzle.
struct Game_PTile {
    /// The four arrows serve as directions too.
    enum Code : int {
        BLOCK = 0,
        NUP = 1,
        NDOWN = 2,
        NLEFT = 3,
        NRIGHT = 4,
        CONTINUE = 50, ///< a firewall, crossed straight on
        PORTAL1 = 70,
        PORTAL2 = 71,
        SWITCH = 80,
        SWITCHBLOCK = 81,
        FINISH = 99,
    };

    static constexpr Code ARROWS[] = {NUP, NDOWN, NLEFT, NRIGHT};
    static constexpr int MAXHP = 5;

    Code myPath = BLOCK;
    /// On a firewall, the arrow that a fire turns to; BLOCK where it goes straight on.
    Code myEnemyPath = BLOCK;
    /// Wear stays with the square, whatever arrow it is given.
    int myHP = MAXHP;
    /// It was laid as a wall. An AV can turn one into an arrow, which looks like a wall until it is trodden on.
    bool walled = false;
    bool myPlayerPath = false;
    /// For the switch and its blocks.
    bool switchBlockStatus = false;

    /// Only the arrows are.
    bool clickable() const { return myPath >= NUP && myPath <= NRIGHT; }
    bool stopsBot() const { return myPath == BLOCK || (myPath == SWITCHBLOCK && !switchBlockStatus); }

    friend bool operator==(const Game_PTile&, const Game_PTile&) = default;
};
