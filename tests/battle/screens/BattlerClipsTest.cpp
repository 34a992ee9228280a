/*
 * Checks the timelines of battle figures against a table of frame numbers, and checks which
 * pictures a walking figure may show. The first test puts each listed clip on the stage, sends it
 * to one pose after another and looks where it is after a fixed wait. The second compares sets of
 * picture names, gathered by drawing clips without playing them.
 */
#include "enemies/DB_Enemy.h"
#include "enemies/DB_Enemy_Walkers.h"
#include "playtest/Rig.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DrawList.h"
#include "runtime/library/Assets.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Timeline {
    const char* clip;
    // The ends of the two looping poses are upper limits, as a loop may be caught at any of its
    // frames. The stops are exact.
    int idleEnd;
    int chargeEnd;
    // An attack has two or three endings and a swing stops at one of them.
    std::set<int> attackStops;
    std::vector<int> laterStops; ///< of cast, dead, victory, forward and back
};

const Timeline TIMELINES[] = {
    {"mcBattlerD", 26, 69, {38, 49, 60}, {77, 80, 94, 95, 96}},
    {"mcBattlerLina", 26, 53, {40, 44, 48}, {58, 61, 77, 78, 79}},
    {"mcBattlerMari", 26, 81, {39, 52, 66}, {87, 88, 112, 113, 114}},
    {"mcBattlerA", 20, 62, {33, 44}, {70, 73, 88, 89, 90}},
    {"mcBattlerEnemyA", 20, 51, {33, 44}, {59, 60, 75, 76, 77}},
};

// Frames to wait after a pose begins, enough for the listed poses to reach their stops.
constexpr int LONGEST_STRETCH = 30;

TEST(BattlerClips, EveryPoseLoopsOrStopsWithinItsOwnStretch) {
    Rig rig;
    for (const Timeline& timeline : TIMELINES) {
        SCOPED_TRACE(timeline.clip);
        const auto body = make<Clip>(timeline.clip);
        stage().addChild(*body);
        const auto play = [&](std::string_view label) {
            body->gotoAndPlay(label);
            rig.wait(LONGEST_STRETCH);
            return body->currentFrame();
        };
        rig.wait(3);
        // Left alone, a clip rests on its first frame.
        EXPECT_EQ(body->currentFrame(), 1);
        EXPECT_LE(play("idle"), timeline.idleEnd);
        EXPECT_TRUE(body->isPlaying());
        EXPECT_LE(play("charge"), timeline.chargeEnd);
        EXPECT_EQ(body->currentLabel(), "charge");
        EXPECT_TRUE(body->isPlaying());

        std::set<int> attackStops;
        // If three endings are equally likely, the chance that twenty swings miss one is below one
        // in a thousand.
        for (int swing = 0; swing < 20; ++swing)
            attackStops.insert(play("attack"));
        EXPECT_EQ(attackStops, timeline.attackStops);
        // A braced list is evaluated from left to right, so the poses are played in the order of
        // the table.
        EXPECT_EQ((std::vector{play("cast"), play("dead"), play("victory"), play("forward"), play("back")}),
                  timeline.laterStops);
        stage().removeChild(*body);
    }
}

/// The names of the pictures that a clip shows on its first frame.
std::set<std::string> picturesOf(std::string_view clip) {
    DrawList drawn;
    make<Clip>(clip)->draw(drawn, {});
    std::set<std::string> names;
    // Commands that carry no picture are passed over.
    for (const DrawCommand& command : drawn.commands())
        if (command.picture)
            names.insert(command.picture->name);
    return names;
}

TEST(WalkerClips, TheArenasWalkerShowsNoOneWhomTheBillMightNotHold) {
    Rig rig;
    std::set<std::string> monsters;
    for (int id = 0; id <= DB_Enemy::NORM1_1; ++id)
        if (const Game_Enemy enemy = *DB_Enemy::getEnemy(id); !enemy.getUnitName().empty())
            monsters.merge(picturesOf(enemy.getBattlerGraphic()));
    // Makes sure that there is enough to compare with, or the checks below would pass on an almost
    // empty set.
    ASSERT_GT(monsters.size(), 100);

    const std::set<std::string> walker = picturesOf(DB_Enemy::getWalker(DB_Enemy::NORM1_1).clip);
    EXPECT_FALSE(walker.empty());
    for (const std::string& picture : walker)
        EXPECT_FALSE(monsters.contains(picture)) << picture;
}

} // namespace
