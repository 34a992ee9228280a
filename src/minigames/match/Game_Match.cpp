/*
 * Moves the gem board through its cycle: a click swaps two gems on trial, a good swap or a
 * finished fall leads to a search for runs, and removing those drops new gems that may form runs
 * again. Cells change at once, while the drawn positions catch up frame by frame in step(). The
 * flags for swapping and dropping hold back clicks and the search until the gems stand still.
 */
#include "minigames/match/Game_Match.h"

#include "runtime/Random.h"

#include <cstdlib>
#include <numeric>

namespace {

/// In pixels a frame. It divides a cell, so a gem lands exactly.
constexpr int MOVE_SPEED = 16;
constexpr double TRIAL_MILLISECONDS = 150;

// Works only while the distance is a multiple of MOVE_SPEED; otherwise the gem would jump back and
// forth around its target. A cell of 48 pixels takes 3 frames.
bool slide(int& position, int target) {
    if (position == target)
        return false;
    position += position < target ? MOVE_SPEED : -MOVE_SPEED;
    return true;
}

} // namespace

Game_Gem Game_Match::newGem(int col, int drawnRow) {
    return {.serial = ++myGemsMade, .type = Random::below(NUM_PIECES), .x = col * SIZE_GRID, .y = drawnRow * SIZE_GRID};
}

void Game_Match::resetBoard() {
    do {
        // Deals the whole board again until it has no run and at least one possible move.
        for (const Cell cell : Gem_Grid::cells())
            myGrid[cell] = newGem(cell.col, cell.row);
    } while (!myGrid.lookForMatches().empty() || !myGrid.lookForPossibles());
    myTrial.reset();
    isDropping = isSwapping = myStuck = false;
}

std::optional<Game_Match::Cell> Game_Match::dropSelection() {
    for (const Cell cell : Gem_Grid::cells())
        if (std::exchange(myGrid[cell].isSelected, false))
            return cell;
    return {};
}

void Game_Match::click(Cell cell) {
    if (!takesClicks() || myGrid[cell].isDestroy)
        return;
    const std::optional<Cell> first = dropSelection();
    if (first && std::abs(first->col - cell.col) + std::abs(first->row - cell.row) == 1) {
        // Each gem takes its drawn position along to its new cell, which is what makes moveGems()
        // slide it there.
        std::swap(myGrid[*first], myGrid[cell]);
        myTrial = {*first, cell, TRIAL_MILLISECONDS};
    } else {
        // A second click on the selected cell clears it, and a click further away selects the new
        // cell instead.
        myGrid[cell].isSelected = first != cell;
    }
}

// A swap without a run is undone in the cells, and the gems slide back by themselves.
void Game_Match::judgeSwap() {
    if (myGrid.inRun(myTrial->first) || myGrid.inRun(myTrial->second))
        isSwapping = true;
    else
        std::swap(myGrid[myTrial->first], myGrid[myTrial->second]);
    myTrial.reset();
}

void Game_Match::step(double milliseconds) {
    if (myTrial && myTrial->millisecondsLeft <= 0)
        judgeSwap();
    else if (myTrial)
        myTrial->millisecondsLeft -= milliseconds;

    // Gems move first, and the flags are touched only on a frame where none did. Just one flag is
    // cleared at a time, so if both are set, the search runs again on the next still frame.
    if (!moveGems() && (std::exchange(isDropping, false) || std::exchange(isSwapping, false)))
        findAndRemove();
}

bool Game_Match::moveGems() {
    bool moved = false;
    for (const Cell cell : Gem_Grid::cells()) {
        Game_Gem& gem = myGrid[cell];
        moved |= slide(gem.y, cell.row * SIZE_GRID) || slide(gem.x, cell.col * SIZE_GRID);
    }
    return moved;
}

void Game_Match::findAndRemove() {
    const std::vector<Cell> matched = myGrid.lookForMatches();
    myStuck = matched.empty() && !myGrid.lookForPossibles();
    for (const Cell cell : matched) {
        myGrid[cell].isDestroy = true;
        myGrid[cell].isSelected = false;
    }
    // Runs even without a match: it then reports 0 gems and drops nothing, which ends the cascade.
    if (myMode == DB_Match::MODE_CLASSIC)
        removeMatches();
}

// Works from the bottom up, so a gem is only written to a cell already read. With rows 6 and 7
// marked, row 5 lands in 7 and row 0 in 2, leaving rows 0 and 1 empty.
int Game_Match::collapse(int col) {
    int gaps = 0;
    for (int row = Gem_Grid::NUM_ROW - 1; row >= 0; --row) {
        const Game_Gem gem = std::exchange(myGrid[{col, row}], {});
        if (gem.isDestroy)
            ++gaps;
        else
            myGrid[{col, row + gaps}] = gem;
    }
    return gaps;
}

void Game_Match::removeMatches() {
    if (myTrial)
        judgeSwap(); // while its gems are still in their cells

    std::array<int, Gem_Grid::NUM_COL> gaps{};
    for (int col = 0; col < Gem_Grid::NUM_COL; ++col)
        gaps[col] = collapse(col);
    myScored(std::accumulate(gaps.begin(), gaps.end(), 0));

    for (int col = 0; col < Gem_Grid::NUM_COL; ++col)
        for (int row = gaps[col] - 1; row >= 0; --row) {
            // Drawn as far above the board as the column has gaps: with 2 gaps, rows 1 and 0 start
            // at -1 and -2, so the whole column falls in step.
            myGrid[{col, row}] = newGem(col, row - gaps[col]);
            isDropping = true;
        }
}

void Game_Match::countSecond() {
    // Counts from 5 down to 0 in five calls, and the sixth removes the gems and starts over.
    if (mTimerCtr-- > 0)
        return;
    removeMatches();
    mTimerCtr = TIMER_SEC;
}
