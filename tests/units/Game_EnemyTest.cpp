/*
 * Checks how an enemy's stats are scaled from its rank and how the cooldown of a move counts down
 * from turn to turn.
 */
#include "units/Game_Enemy.h"

#include "enemies/DB_Enemy_Common.h"
#include "units/SpellIds.h"

#include <gtest/gtest.h>

using DB_Enemy_Common::rank;

TEST(Game_Enemy, StatsScaleFromARankAndTruncate) {
    Game_Enemy enemy;
    enemy.setEnStats(rank(11).value(), 10, 6, 6, 0.7, 6.5, 10);
    EXPECT_EQ(enemy.getStatData(), (std::array{26, 300, 0, 300, 0, 18, 18, 21}));
    EXPECT_EQ(enemy.getGoldDrop(), 150);

    // 400 x 1.15 falls just short of 460 in floating point.
    enemy.setEnStats(rank(63).value(), 85, 2.5, 4, 1.15);
    EXPECT_EQ(enemy.getStatData(), (std::array{0, 42500, 0, 42500, 0, 800, 500, 459}));
    // The last two arguments were left out this time, which puts the gold at 0.
    EXPECT_EQ(enemy.getGoldDrop(), 0);

    for (const int key : {14, 60, 71})
        EXPECT_FALSE(rank(key)) << key;
}

TEST(Game_Enemy, AUsedMoveRestsForItsCooldown) {
    Game_Enemy enemy;
    enemy.addMove(DB_Spells::M_ROAR, 3, 1, 2);
    EXPECT_EQ(enemy.getMoves().front().spellNum(), DB_Spells::M_ATTACK);

    Game_Enemy_Move& roar = enemy.getMoves().back();
    std::string turns;
    for (int turn = 0; turn < 6; ++turn) {
        turns += roar.cooldown() == 0 ? 'R' : '.';
        if (roar.cooldown() == 0)
            roar.resetCooldown();
        // The turn of use counts towards the rest, as runTurn() follows the reset: used on turn 1,
        // the move sits out turns 2 and 3 and is ready on turn 4.
        roar.runTurn();
    }
    EXPECT_EQ(turns, ".R..R.");
}
