/*
 * Drives the hero and an enemy one update at a time and compares positions, labels and emotes with
 * exact frame counts. The fixture puts the hero at (100, 100), and walk sets a target once before
 * running the updates.
 */
#include "world/Game_DChar.h"

#include "support/ScriptedRandom.h"
#include "world/Game_DEnemy.h"
#include "world/Game_DHero.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using enum Game_DEnemy::Emote;

class Walking : public testing::Test {
protected:
    Walking() { hero.goTo(100, 100); }

    void walk(Point target, int frames) {
        hero.doAction(target);
        while (frames-- > 0)
            hero.update(walls);
    }

    /// The frames until the enemy shows something, and what.
    std::pair<int, Game_DEnemy::Emote> nextEmote(Game_DEnemy& enemy) {
        for (int frames = 1; frames <= 20; ++frames)
            if (const auto emote = enemy.update(hero, walls); emote != None)
                return {frames, emote};
        // Frames are counted from 1, so 0 means that all 20 passed without an emote.
        return {0, None};
    }

    ScriptedRandom random;
    Game_DHero hero;
    std::vector<Game_DWall> walls;
};

TEST_F(Walking, TheHeroStepsTowardThePointerAndStopsJustShort) {
    hero.goTo(96, 96);
    walk({103, 99}, 1);
    EXPECT_EQ(hero.position(), (Point{96, 96}));
    walk({96, 0}, 1);
    EXPECT_EQ(hero.getLabel(), "runbl");

    hero.goTo(96, 96);
    walk({200, 200}, 1);
    EXPECT_EQ(hero.position(), (Point{100, 100}));
    EXPECT_EQ(hero.getLabel(), "runfr");
    walk({200, 200}, 60);
    // Each diagonal step is 4 px on both axes. At 192 the gap of 8 still earns a step; at 196 the
    // gap of 4 does not.
    EXPECT_EQ(hero.position(), (Point{196, 196}));
    EXPECT_EQ(hero.getLabel(), "standfr");
}

TEST_F(Walking, AWallStopsHimFlushLetsHimSlideAndLetsHimOut) {
    walls.emplace_back("", 64, 400, 141, 0);
    walk({400, 104}, 5);
    EXPECT_EQ(hero.getSRight(), 141);
    walk({200, 200}, 3);
    EXPECT_EQ(hero.getSRight(), 141);
    EXPECT_GT(hero.y, 110);

    // He starts inside the wall, which must not hold him: 20 straight steps of 6 px take him from
    // 150 to 270.
    hero.goTo(150, 96);
    walk({400, 96}, 20);
    EXPECT_EQ(hero.x, 270);
}

TEST_F(Walking, SprintAndHideLast450UnpausedFrames) {
    hero.castSprint();
    hero.castHide();
    hero.unitPause(true);
    walk({}, 100);
    hero.unitPause(false);
    walk({}, 449);
    EXPECT_EQ(hero.getSpeed(), Game_DHero::SPRINTSPEED);
    EXPECT_EQ(hero.getAlpha(), 0.5);
    // The 100 paused frames cost nothing, so this is frame 450. Sprint ends here, while isHide
    // turns false one frame later.
    walk({}, 1);
    EXPECT_EQ(hero.getSpeed(), Game_DHero::SPEED);
    EXPECT_TRUE(hero.isHide());
    walk({}, 1);
    EXPECT_FALSE(hero.isHide());
}

TEST_F(Walking, AnEnemyNoticesHesitatesChasesAndLosesAHiddenHero) {
    Game_DEnemy enemy({"", 32, {.chaseSpeed = 6, .chaseDelay = 5, .aggressive = true, .aggroDistance = 200}});
    enemy.goTo(300, 100);
    // The distance is exactly 200, and noticing needs less than that; one pixel nearer is enough.
    EXPECT_EQ(nextEmote(enemy).second, None);

    enemy.goTo(299, 100);
    EXPECT_EQ(nextEmote(enemy), std::pair(1, Exclamation));
    EXPECT_EQ(nextEmote(enemy), std::pair(6, Anger));
    nextEmote(enemy);
    EXPECT_EQ(enemy.x, 299 - 19 * 6);

    hero.castHide();
    EXPECT_EQ(nextEmote(enemy), std::pair(7, Question));
    EXPECT_EQ(nextEmote(enemy).second, None);
}

} // namespace
