/*
 * Drives the achievement counters through Game_System and reads them back as a reached flag, a
 * count, toasts and description text. The toasts land in the fixture's feedback recorder, which is
 * emptied between achievements so that one id's toasts are not taken for another's. Counts go in
 * through addAchievement, or straight into the Achievements store where a test needs a value that
 * adding would not leave there.
 */
#include "core/DB_Achievements.h"

#include "support/FreshGame.h"
#include "units/Game_Hero.h"

#include <set>

using namespace DB_Achievements;
using Achievements = FreshGame;

TEST_F(Achievements, ToastOnceAndStopAtTheirGoal) {
    const struct {
        int id, goal, finalCount;
    } cases[] = {{ACH_CH1, 1, 1},    {ACH_RTS, 1, 1},    {ACH_WANTED1, 15, 15},    {ACH_MATCH, 10, 10},
                 {ACH_FISH, 18, 18}, {ACH_LOCK, 15, 15}, {ACH_BESTIARY, 122, 122}, {ACH_FIRSTBATTLE, 1, 130}};
    for (const auto [id, goal, finalCount] : cases) {
        feedback->toasts.clear();
        for (int count = 1; count <= 130; ++count) {
            Game_System::addAchievement(id);
            ASSERT_EQ(Game_System::achieved(id), count >= goal) << id;
            // Checked after each step, so a second toast past the goal fails at once. The
            // parentheses matter: they give one copy of the id or none, where braces would list
            // two numbers.
            ASSERT_EQ(feedback->toasts, std::vector<int>(count >= goal ? 1 : 0, id));
        }
        EXPECT_EQ(Game_System::getAchievementCount(id), finalCount);
    }
}

// Adding stops ACH_WANTED1 at 15, so 16 has to be written directly. It then reads as not reached,
// while ACH_BESTIARY at 123 still does.
TEST_F(Achievements, TheCountedFiveAreReachedAtTheirGoalExactlyAndTheRestFromItOn) {
    const struct {
        int id, count;
        bool reached;
    } cases[] = {{ACH_WANTED1, 15, true},   {ACH_WANTED1, 16, false},   {ACH_WANTED2, 16, false},
                 {ACH_MATCH, 11, false},    {ACH_FISH, 19, false},      {ACH_LOCK, 16, false},
                 {ACH_BESTIARY, 123, true}, {ACH_BESTIARY, 121, false}, {ACH_FIRSTBATTLE, 130, true},
                 {ACH_CH1, 2, true},        {ACH_RTS, 7, true}};
    for (const auto [id, count, reached] : cases) {
        Game_System::Achievements.at(id) = count;
        EXPECT_EQ(Game_System::achieved(id), reached) << id << " at " << count;
    }
}

TEST_F(Achievements, CountWithNoScreenToTell) {
    feedback.reset();
    Game_System::addAchievement(ACH_PET);
    EXPECT_TRUE(Game_System::achieved(ACH_PET));
}

TEST_F(Achievements, EachHasARecordOfItsOwn) {
    std::set<std::string> names;
    std::set<std::string_view> icons;
    for (int id = 0; id < NUM_ACHIEVEMENTS; ++id) {
        const Game_Object record = getAchievement(id).value();
        names.insert(record.getName());
        icons.insert(record.getObjIcon());
    }
    // A set drops duplicates, so 67 entries mean that no two records share a name or an icon.
    EXPECT_EQ(names.size(), 67);
    EXPECT_EQ(icons.size(), 67);
    EXPECT_FALSE(getAchievement(-1));
    EXPECT_FALSE(getAchievement(67));
}

TEST_F(Achievements, DescriptionsFollowTheGame) {
    Game_System::addAchievement(ACH_FISH, 5);
    EXPECT_EQ(getAchievement(ACH_FISH)->getDescription(), "Fished all Rares: 5/18");
    hero(0).setUnitName("Ember");
    EXPECT_EQ(getAchievement(ACH_H1_LIMIT2)->getDescription(), "Used Ember's Dragon's Breath");
}
