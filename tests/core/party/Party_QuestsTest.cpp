/*
 * Follows the main and side quest lines through completion, the map nodes and rewards they open,
 * and their cutscenes. Each line keeps its own cutscene status, which getCutscene moves forward
 * when it is asked for the expected step. Finishing a main quest sets that status back to the
 * intro, ready for the next quest.
 */
#include "core/party/Party_Quests.h"

#include "core/AchievementIds.h"
#include "support/FreshGame.h"
#include "town/DB_Events.h"
#include "units/Game_Hero.h"

using Quests = FreshGame;
using namespace DB_Events;
using namespace DB_Map;
using namespace DB_Achievements;

TEST_F(Quests, ProgressOpensUnlocksAndCounts) {
    DB_Data::startingParty();
    // Set away from the intro so that the reset by progressMainQuest can be seen.
    party().setCSMQStatus(CS_AFTER);
    party().progressMainQuest(MQ2_TOMB, MQ2_TUNNEL);
    EXPECT_TRUE(party().isQuestComplete(MQ2_TOMB));
    EXPECT_EQ(party().getMainQuest(), MQ2_TUNNEL);
    EXPECT_EQ(party().getCSMQStatus(), CS_INTRO);
    EXPECT_TRUE(party().getMapNodes()[CH2_TUNNEL1]);
    EXPECT_FALSE(party().getMapNodes()[CH3_FORT1]);
    EXPECT_EQ(hero(0).getArmorFlag(), 2);
    // The new armour slot opens for benched heroes too.
    EXPECT_EQ(Game_System::Hero_Inactive[0]->getArmorFlag(), 2);
    EXPECT_EQ(feedback->toasts, std::vector<int>{ACH_CH2});

    party().progressSideQuest(SQ_SMALLTOWN1, NO_QUEST);
    EXPECT_EQ(party().getInvPet().size(), 10);
    EXPECT_EQ(Game_System::getAchievementCount(ACH_WANTED1), 1);
}

TEST_F(Quests, PlayingThemAllOpensTheWholeMapButTheArena) {
    int steps = 0;
    // Follows nextId from the first quest to NO_QUEST; the limit of 100 stops the test if the
    // links ever form a loop.
    for (; party().getMainQuest() != NO_QUEST && steps < 100; ++steps)
        party().progressMainQuest(party().getMainQuest(), getQuest(party().getMainQuest()).nextId);
    // Three of the main quests are not on this chain.
    EXPECT_EQ(steps, std::ssize(mainQuests()) - 3);
    for (const Game_Quest& job : sideQuests()) {
        // Each job is made the current side quest before it is completed, since the loop goes
        // through the table and not along a chain.
        party().setSideQuest(job.id);
        party().progressSideQuest(job.id, job.nextId);
    }

    std::vector<bool> open(NUM_NODES, true);
    open[ARENA] = false;
    EXPECT_EQ(party().getMapNodes(), open);
    EXPECT_EQ(hero(0).getArmorFlag(), 3);
    EXPECT_EQ(feedback->toasts, (std::vector<int>{ACH_CH1, ACH_CH2, ACH_CH3, ACH_CH4, ACH_CH5, ACH_MQ_EXP, ACH_WANTED1,
                                                  ACH_MATCH, ACH_WANTED2, ACH_GENERIC}));
}

TEST_F(Quests, CutscenesComeInOrderAndOnce) {
    party().setMainQuest(MQ1_THIEF);
    EXPECT_EQ(party().getCutscene(CH1_FOREST1, CS_INTRO), "");
    // The before scene is held back until the intro has been asked for, and asking too early does
    // not use it up.
    EXPECT_EQ(party().getCutscene(CH1_FOREST2, CS_BEFORE), "");
    EXPECT_EQ(party().getCutscene(CH1_FOREST2, CS_INTRO), "CS_C1_Lina");
    EXPECT_EQ(party().getCutscene(CH1_FOREST2, CS_INTRO), "");
    EXPECT_EQ(party().getCutscene(CH1_FOREST2, CS_BEFORE), "CS_C1_Rock");
    EXPECT_EQ(party().getCutscene(CH1_FOREST2, CS_BEFORE), "");

    party().killBoss("CS_C1_Rock2", MQ);
    EXPECT_EQ(party().getCSMQStatus(), CS_INTRO);
    // There is no intro text here, yet the before scene follows it.
    EXPECT_EQ(party().getCutscene(ARENA, CS_INTRO), "");
    EXPECT_EQ(party().getCutscene(ARENA, CS_BEFORE), "CS_C1_Rock2");
    EXPECT_EQ(party().getCutscene(ARENA, CS_BEFORE), "");
}

TEST_F(Quests, ASharedDungeonIsTheMainQuests) {
    party().setMainQuest(MQ6_FINAL);
    party().setSideQuest(SQ_KOOHII5);
    party().getCutscene(OP4, CS_INTRO);
    // The main quest's intro is already used, but the second request must not pass on to the side
    // quest, whose status stays at the intro.
    party().getCutscene(OP4, CS_INTRO);
    EXPECT_EQ(party().getCSSQStatus(), CS_INTRO);

    // With the main quest elsewhere, the same node now serves the side quest, and its before scene
    // comes after an empty intro.
    party().setMainQuest(MQEX_1);
    EXPECT_EQ(party().getCutscene(OP4, CS_INTRO), "");
    EXPECT_EQ(party().getCutscene(OP4, CS_BEFORE), "CS_EX_KOO_5_Before");
}
