#pragma once

#include "minigames/match/DB_Match.h"
#include "minigames/match/Gem_Grid.h"

#include <functional>

/// The gem board in play: swaps, runs, and the gems that fall into the gaps. It never ends by itself.
class Game_Match {
public:
    using Cell = Gem_Grid::Cell;

    static constexpr int NUM_PIECES = 6;
    static constexpr int SIZE_GRID = 48;
    static constexpr int TIMER_SEC = 5;

    /// The board is empty until resetBoard(). `scored` hears how many gems each removal took, 0 included.
    Game_Match(DB_Match::Mode mode, std::function<void(int gems)> scored) : myMode(mode), myScored(std::move(scored)) {}

    /// Deals a board without a run and with a move to make.
    void resetBoard();
    void click(Cell cell);
    /// One frame, which lasts so many milliseconds.
    void step(double milliseconds);
    /// Takes away the marked gems and drops in new ones. The classic mode does so by itself.
    void removeMatches();
    /// One second of the timer mode.
    void countSecond();
    /// Refuses clicks. What is falling falls on, and still scores.
    void runPause(bool paused) { isPaused = paused; }

    const Gem_Grid& grid() const { return myGrid; }
    bool takesClicks() const { return !isPaused && !isDropping && !isSwapping && !myTrial; }
    bool noMoreMoves() const { return myStuck; }
    int secondsLeft() const { return mTimerCtr; }

private:
    /// A swap that is shown for a moment before it is judged.
    struct Trial {
        Cell first;
        Cell second;
        double millisecondsLeft;
    };

    Game_Gem newGem(int col, int drawnRow);
    /// Answers where the selection was.
    std::optional<Cell> dropSelection();
    void judgeSwap();
    /// Answers whether any gem moved.
    bool moveGems();
    void findAndRemove();
    /// Lets a column's gems down over its marked ones, and answers how many cells that empties at the top.
    int collapse(int col);

    DB_Match::Mode myMode;
    std::function<void(int)> myScored;
    Gem_Grid myGrid;
    std::optional<Trial> myTrial;
    int myGemsMade = 0;
    int mTimerCtr = TIMER_SEC;
    bool isDropping = false;
    bool isSwapping = false;
    bool isPaused = false;
    bool myStuck = false;
};
