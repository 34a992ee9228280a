/*
 * Tests the gem board, the lane of walking enemies and the stage rewards, each apart from any
 * screen. `striped` provides a board without runs or moves, on which a few gems of another kind
 * set up exactly one situation. The board tests deal such a grid through scripted draws, click two
 * cells and step the time, while a callback collects the score of each pass. The lane tests call
 * spawning, moving and attacking by hand, so the order of these calls is the course of the battle.
 */
#include "core/AchievementIds.h"
#include "minigames/match/Game_Defense.h"
#include "minigames/match/Game_Match.h"
#include "minigames/pet/PetIds.h"
#include "support/FreshGame.h"
#include "support/ScriptedRandom.h"

#include <algorithm>

using namespace DB_Match;
using Cell = Gem_Grid::Cell;

namespace {

/// Kinds 0 to 2 in slanting stripes, which hold no run and no move, with gems of kind 5 on the given cells.
Gem_Grid striped(std::initializer_list<Cell> fives) {
    Gem_Grid grid;
    for (const Cell cell : Gem_Grid::cells())
        grid[cell].type = (cell.col + cell.row) % 3;
    for (const Cell cell : fives)
        grid[cell].type = 5;
    return grid;
}

class GemBoard : public testing::Test {
protected:
    // Queues one draw per cell in the order of the grid. If the script isn't used up exactly, the
    // reset dealt differently from what was planned. The assertion leaves only this helper, not
    // the calling test.
    void deal(Mode mode, std::initializer_list<Cell> fives) {
        board = Game_Match(mode, [this](int gems) { scores.push_back(gems); });
        for (const Game_Gem& gem : striped(fives))
            queue({gem.type});
        board.resetBoard();
        ASSERT_TRUE(random.exhausted());
    }
    void queue(std::initializer_list<int> types) {
        // The half aims at the middle of the kind's share, so rounding can't turn it into a
        // neighbouring kind.
        for (const int type : types)
            random.queue({(type + 0.5) / Game_Match::NUM_PIECES});
    }
    void swap(Cell first, Cell second) {
        board.click(first);
        board.click(second);
    }
    void step(int frames) {
        // Thirty frames make one second.
        for (int i = 0; i < frames; ++i)
            board.step(1000.0 / 30);
    }
    bool anySelected() const { return std::ranges::any_of(board.grid(), &Game_Gem::isSelected); }

    ScriptedRandom random;
    std::vector<int> scores;
    Game_Match board{MODE_CLASSIC, {}};
};

TEST(GemGrid, FindsEveryShapeOfMoveUpToTheEdges) {
    EXPECT_FALSE(striped({}).lookForPossibles());
    // Two together and one two cells further on would need more than one swap.
    EXPECT_FALSE(striped({{0, 0}, {1, 0}, {4, 0}}).lookForPossibles());
    // The next cases lie against the far edge: a gap filled along the row, one filled along the
    // column, and one filled from the side.
    EXPECT_TRUE(striped({{5, 8}, {7, 8}, {8, 8}}).lookForPossibles());
    EXPECT_TRUE(striped({{8, 5}, {8, 6}, {8, 8}}).lookForPossibles());
    EXPECT_TRUE(striped({{8, 6}, {7, 7}, {8, 8}}).lookForPossibles());
    EXPECT_TRUE(striped({{0, 0}, {1, 0}, {2, 1}}).lookForPossibles());
}

TEST_F(GemBoard, AFreshBoardHasNoRunAndAMove) {
    SeededRandom seeded(7);
    const Injected<Random> injected(seeded);
    for (int i = 0; i < 10; ++i) {
        board.resetBoard();
        EXPECT_TRUE(board.grid().lookForMatches().empty());
        EXPECT_TRUE(board.grid().lookForPossibles());
    }
}

TEST_F(GemBoard, AVainSwapIsUndoneAndNoClickCountsMeanwhile) {
    deal(MODE_CLASSIC, {{0, 0}, {0, 1}, {1, 2}});
    swap({4, 4}, {5, 5});
    // The two cells touch only at a corner, so the second click selects anew instead of swapping.
    EXPECT_TRUE((board.grid()[{5, 5}].isSelected));

    const int serial = board.grid()[{5, 5}].serial;
    board.click({6, 5});
    // Long enough for the swap to show, but not for it to be taken back.
    step(4);
    EXPECT_EQ((board.grid()[{6, 5}].serial), serial);
    // This pair would make a run of three, so the empty scores at the end prove that the clicks
    // were ignored.
    swap({0, 2}, {1, 2});
    EXPECT_FALSE(anySelected());
    step(30);
    EXPECT_EQ((board.grid()[{5, 5}].serial), serial);
    EXPECT_TRUE(scores.empty());
}

TEST_F(GemBoard, AResetDropsTheSelectionAndTheSwapOnTrial) {
    deal(MODE_CLASSIC, {{0, 0}, {0, 1}, {1, 2}});
    // Takes over after the scripted deal, as the resets below need a whole new board each.
    SeededRandom seeded(7);
    const Injected<Random> injected(seeded);
    board.click({4, 4});
    board.resetBoard();
    EXPECT_FALSE(anySelected());

    swap({4, 4}, {5, 4});
    board.resetBoard();
    const int serial = board.grid()[{4, 4}].serial;
    step(30);
    // A swap that survived the reset would be undone here and move a gem of the new board.
    EXPECT_EQ((board.grid()[{4, 4}].serial), serial);
}

TEST_F(GemBoard, EachPassOfACascadeScoresByItselfEvenWhenPaused) {
    deal(MODE_CLASSIC, {{0, 0}, {0, 1}, {1, 2}});
    // The first three fill the cleared column and form a run themselves; the last three end the
    // cascade.
    queue({4, 4, 4, 3, 4, 5});
    swap({0, 2}, {1, 2});
    step(6);
    EXPECT_EQ(scores, std::vector{3});
    // Three cells were cleared, so the new gem starts three times 48 pixels above its place.
    EXPECT_EQ((board.grid()[{0, 0}].y), -144);

    board.runPause(true);
    step(60);
    // The pause stops the clicks but not the cascade. The final 0 is the pass that found nothing.
    EXPECT_EQ(scores, (std::vector{3, 3, 0}));
    EXPECT_FALSE(board.noMoreMoves());
    EXPECT_FALSE(board.takesClicks());
}

TEST_F(GemBoard, SaysWhenTheLastMoveHasBeenMade) {
    // The only move joins the three fives in the top row, and the refill of 3, 4, 5 opens no
    // other.
    deal(MODE_CLASSIC, {{0, 0}, {2, 0}, {3, 0}});
    queue({3, 4, 5});
    swap({0, 0}, {1, 0});
    step(30);
    EXPECT_TRUE(board.noMoreMoves());
}

TEST_F(GemBoard, InTheTimerModeAnLWaitsAndCountsItsCornerOnce) {
    deal(MODE_TIMER, {{2, 0}, {2, 1}, {0, 2}, {1, 2}, {3, 2}});
    // Puts a five on the corner of a column of three and a row of three. They share that gem, so 3
    // + 3 - 1 = 5 are counted.
    swap({3, 2}, {2, 2});
    step(10);
    for (int second = 0; second < Game_Match::TIMER_SEC; ++second)
        board.countSecond();
    // A gem in a waiting run can't be picked up.
    board.click({2, 2});
    EXPECT_FALSE(anySelected());
    EXPECT_TRUE(scores.empty());
    // The run is cleared one count after TIMER_SEC, not on it.
    board.countSecond();
    EXPECT_EQ(scores, std::vector{5});
}

using Lane = FreshGame;

TEST_F(Lane, WalkersComeOnTheirRhythm) {
    Game_Defense lane(2);
    for (int beat = 0; beat < 16; ++beat)
        lane.spawnTick();
    std::vector<int> ids;
    for (const Game_DefEnemy& enemy : lane.enemies())
        ids.push_back(enemy.kind->id);
    // Sixteen beats bring nine walkers, so some beats pass without one; the boss heads the list.
    EXPECT_EQ(ids, (std::vector<int>{EN_MUMMYKING, 3, 3, 4, 3, 3, 4, 3, 5, 3}));
}

TEST_F(Lane, WhatAKillLeavesOverGoesOnToTheNextNearest) {
    Game_Defense lane(1);
    lane.spawnTick();
    lane.spawnTick();
    EXPECT_EQ(lane.attack(1).size(), 1u); // level with the boss, who is struck first
    // After one move the walker is ahead of the boss, so it is struck first and the rest goes to
    // the boss.
    lane.moveTick();
    EXPECT_EQ(lane.attack(getPoints(5)).size(), 2u);
    ASSERT_EQ(lane.enemies().size(), 1u);
    EXPECT_EQ(lane.enemies().front().percentHP(), 80);
    lane.attack(40);
    EXPECT_EQ(lane.result(), Game_Defense::WON);
}

TEST_F(Lane, ALossStandsEvenIfTheBossFallsAfterIt) {
    Game_Defense lane(1);
    lane.spawnTick();
    lane.spawnTick();
    for (int i = 0; i < 679; ++i)
        lane.moveTick();
    EXPECT_EQ(lane.result(), Game_Defense::UNDECIDED);
    lane.moveTick();
    lane.moveTick();
    // Clears the lane, which would otherwise have been a win.
    lane.attack(100);
    EXPECT_TRUE(lane.enemies().empty());
    EXPECT_EQ(lane.result(), Game_Defense::LOST);
}

TEST_F(Lane, AStagePaysItsQuestOnce) {
    party().setSideQuest(DB_Events::SQ_MATCH3);
    const int gold = party().getGold();
    // With this side quest only the second stage pays; the first gives nothing and uses nothing
    // up.
    EXPECT_TRUE(claimRewards(DB_Map::MATCH1).empty());
    EXPECT_EQ(claimRewards(DB_Map::MATCH2).size(), 2u);
    EXPECT_TRUE(claimRewards(DB_Map::MATCH2).empty());
    EXPECT_EQ(party().getGold(), gold + 500);
    EXPECT_EQ(party().numInventory(DB_Pet::HAND4), 1);
    EXPECT_EQ(Game_System::getAchievementCount(DB_Achievements::ACH_MATCH), 1);
}

} // namespace
