/*
 * Runs the snowboard game frame by frame without a screen and checks its tracks, its physics and
 * the rewards for a finished time. Most physics tests lay a short track of their own, step the run
 * to a moment of interest and then compare exact figures. The random numbers are scripted where a
 * yeti's walk depends on them.
 */
#include "core/AchievementIds.h"
#include "minigames/snowboard/Ski_Run.h"
#include "minigames/snowboard/Ski_Tracks.h"
#include "support/FreshGame.h"
#include "support/ScriptedRandom.h"
#include "units/ItemIds.h"

#include <array>

using namespace DB_Ski;

namespace {

class Snowboard : public FreshGame {
protected:
    void lay(std::vector<Ski_Spawn> spawns) {
        track = std::move(spawns);
        // The run is built again from the new track, so nothing of an earlier ride remains.
        run = Ski_Run(track);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i)
            run.step();
    }
    template <class Condition>
    void stepUntil(Condition reached) {
        // The limit keeps a condition that is never met from hanging the test; the assertion below
        // then reports it.
        for (int i = 0; i < 1000 && !reached(); ++i)
            run.step();
        ASSERT_TRUE(reached());
    }

    // Must stay declared before the run, which is initialised from it.
    std::vector<Ski_Spawn> track;
    Ski_Run run{track};
};

TEST_F(Snowboard, TracksHoldWhatTheMedalTimesWereSetFor) {
    using Totals = std::array<int, 7>; // distance, trees, ramps, coins, yetis, finishes, entries
    const Totals expected[] = {
        {26'628, 143, 8, 22, 10, 1, 184}, {32'616, 216, 15, 33, 15, 1, 280}, {34'308, 247, 13, 39, 20, 1, 320}};
    for (const int number : {1, 2, 3, 4}) {
        const Ski_Level level = buildSkiTrack(number);
        Totals totals{};
        for (const Ski_Spawn& spawn : level.getLevel()) {
            totals.front() += spawn.distance;
            // The spawn types count into places 1 to 5, between the distance and the number of
            // entries; on track 1, 143 + 8 + 22 + 10 + 1 = 184.
            ++totals.at(spawn.type);
            ++totals.back();
        }
        // Track 4 gives (4 - 1) % 3 = 0 and so must match track 1.
        EXPECT_EQ(totals, expected[(number - 1) % 3]) << number;
        EXPECT_EQ(level.getLevel().back().type, FINISH);
    }
}

TEST_F(Snowboard, GlidingReachesCruisingSpeedAndSteeringOnlyLosesIt) {
    step(81);
    // Gliding gains 0.2 a frame, so 81 frames overshoot the cruising speed of 16 before it settles
    // there.
    EXPECT_NEAR(run.speed(), 16.2, 1e-9);
    step(2);
    EXPECT_EQ(run.speed(), 16);

    run.press(0);
    run.press(470);
    step(20);
    EXPECT_NEAR(run.speed(), 15, 1e-9);
    // Steering took 1 off in 20 frames, 0.05 each; the 15 left would be gone after 300, so the
    // rest show that speed stops at 0.
    step(400);
    EXPECT_EQ(run.speed(), 0);
    EXPECT_TRUE(run.hero().x == 30 || run.hero().x == 32);
}

TEST_F(Snowboard, ATreeHoldsTheRiderUntilHeSteersClear) {
    lay({{0, TREE, 240}});
    stepUntil([&] { return run.stopped(); });
    step(30);
    EXPECT_EQ(run.speed(), 0);
    run.press(470);
    stepUntil([&] { return !run.stopped(); });
    run.release();
    step(1);
    EXPECT_EQ(run.speed(), 0.2);
}

TEST_F(Snowboard, ACoinAddsSpeedAndARampCarriesOverATree) {
    lay({{800, COIN, 240}, {600, JUMP, 240}, {200, TREE, 240}, {600, FINISH, 240}});
    // Gliding passes 16 for a moment around frame 81; without these steps the wait below could end
    // there, before the coin.
    step(90);
    stepUntil([&] { return run.speed() > 16; });
    EXPECT_EQ(run.speed(), 18);
    stepUntil([&] { return run.hero().isJump(); });
    // The jump lasts 32 frames and gains 0.2 in each: after 31 the speed is 16 + 6.2 = 22.2, and
    // the next frame lands.
    step(31);
    EXPECT_TRUE(run.hero().isJump());
    EXPECT_NEAR(run.speed(), 16 + 31 * 0.2, 1e-9);
    step(1);
    EXPECT_FALSE(run.hero().isJump());

    stepUntil([&] { return run.finished(); });
    const double distance = run.distance();
    step(5);
    EXPECT_EQ(run.distance(), distance);
}

TEST_F(Snowboard, OneUnitEntersAFrameAndAYetiWalksInStretches) {
    ScriptedRandom random{126.0 / 256, 131.0 / 256}; // two steps right, then three left
    lay({{0, YETI, 100}, {0, TREE, 400}});
    step(1);
    // Both spawns are due at distance 0, yet the second has to wait for a later frame.
    EXPECT_EQ(run.units().size(), 1u);
    step(2);
    EXPECT_EQ(run.units().front().x, 54);
    step(3);
    EXPECT_EQ(run.units().front().x, 51);
    EXPECT_TRUE(run.units().front().facesLeft());
}

TEST_F(Snowboard, OnlyANewBestEarnsAMedalAndOnlyTheFirstGoldPays) {
    // Each run builds on the best before it: 90'001 misses bronze by one, 84'500 is slower than
    // the best, a second 80'000 only equals it, and 78'000 earns gold again but no second ruby.
    const struct {
        int time;
        std::optional<Medal> medal;
        int rubies;
        int best;
    } runs[] = {{90'001, {}, 0, 90'001},  {90'000, BRONZE, 0, 90'000}, {84'000, SILVER, 0, 84'000},
                {84'500, {}, 0, 84'000},  {80'000, GOLD, 1, 80'000},   {80'000, {}, 1, 80'000},
                {78'000, GOLD, 1, 78'000}};
    for (const auto& [time, medal, rubies, best] : runs) {
        EXPECT_EQ(recordRun(3, time).medal, medal) << time;
        EXPECT_EQ(party().numInventory(DB_Items::COMPONENT3), rubies) << time;
        EXPECT_EQ(party().getArrSkiTrack(3), best);
        EXPECT_EQ(Game_System::achieved(DB_Achievements::ACH_SKI), rubies == 1);
    }
}

} // namespace
