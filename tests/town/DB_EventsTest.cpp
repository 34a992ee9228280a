/*
 * Checks the quest tables and the job lists that DB_Job draws up for a town. The first two tests
 * read the tables as they are; the Jobs tests change the party's quests or bag and then ask again,
 * so each expected list depends on the calls before it.
 */
#include "town/DB_Events.h"

#include "core/DB_Object.h"
#include "support/FreshGame.h"
#include "town/DB_Job.h"
#include "units/ItemIds.h"

#include <set>

using namespace DB_Events;
using namespace DB_Map;
using Ids = std::vector<int>;

TEST(DB_Events, HasARowForEveryQuestAndABlankForTheRest) {
    std::set<int> ids;
    // The set drops repeated ids, so an id used twice, even once in each table, would bring the
    // count below 108.
    for (const auto quests : {mainQuests(), sideQuests()})
        for (const Game_Quest& quest : quests)
            ids.insert(quest.id);
    EXPECT_EQ(ids.size(), 108);
    // Neither id has a row, yet getQuest answers with a quest that keeps the asked id and leads to
    // NO_NODE.
    for (const int id : {MQ2_TRAIN, NO_QUEST}) {
        EXPECT_FALSE(isQuest(id));
        EXPECT_EQ(getQuest(id).id, id);
        EXPECT_EQ(getQuest(id).nodeToId, NO_NODE);
    }
}

TEST(DB_Events, EveryJobHasAPosterAndRealRewards) {
    for (const Game_Quest& job : sideQuests()) {
        SCOPED_TRACE(job.qtitle);
        EXPECT_EQ(job.qdesc.empty(), job.id == SQ_OPTION6);
        for (const Game_Inventory reward : job.reward)
            EXPECT_TRUE(reward.id == DB_Object::tGOLD || DB_Object::exists(reward.id));
        if (isRematch(job.id)) {
            EXPECT_EQ(job.qdesc, getQuest(job.preq.back()).qdesc);
        }
    }
}

using Jobs = FreshGame;

TEST_F(Jobs, WaitForTheirQuestsAndStayUntilDone) {
    party().setSideQuest(SQ_MATCH1);
    EXPECT_EQ(DB_Job::getAvailableJobs(SMALLTOWN), (Ids{SQ_SMALLTOWN1, SQ_MATCH1}));
    // An accepted job stays on the list until it is done; with it and MQ6_OP1 completed, SQ_MATCH2
    // takes its place.
    party().completeQuest(SQ_MATCH1);
    party().completeQuest(MQ6_OP1);
    EXPECT_EQ(DB_Job::getAvailableJobs(SMALLTOWN), (Ids{SQ_SMALLTOWN1, SQ_MATCH2}));
    party().completeQuest(SQ_SMALLTOWN1);
    EXPECT_EQ(DB_Job::getAvailableJobs(SMALLTOWN), (Ids{SQ_SMALLTOWN61, SQ_MATCH2}));
}

TEST_F(Jobs, ComeAndGoWithTheStory) {
    party().setMainQuest(MQ4_VALLEY);
    EXPECT_EQ(DB_Job::getJob(SMALLTOWN).back(), SQ_MATCH2);
    EXPECT_EQ(DB_Job::getJob(PORTTOWN).back(), SQ_KOOHII5);
    party().setMainQuest(MQ4_CASTLERETURN2);
    EXPECT_EQ(DB_Job::getJob(SMALLTOWN).back(), SQ_KOOHII1);

    EXPECT_EQ(DB_Job::getJob(ARENA), Ids{});
    party().addInventory({DB_Items::SP_G3, 1});
    EXPECT_EQ(DB_Job::getJob(ARENA), Ids{SQ_G});
    EXPECT_EQ(DB_Job::getJob(CASTLE).back(), SQ_G);
}
