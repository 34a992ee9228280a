/*
 * Checks the bookkeeping around the duels: starter cards, moves between deck and collection,
 * ranks, prizes and the record of beaten opponents. The tests call the hall directly and read the
 * result from the party, from the rewards noted by the feedback object, or from a reloaded save.
 */
#include "minigames/cards/Card_Hall.h"

#include "core/AchievementIds.h"
#include "minigames/cards/DB_Card_Opponent.h"
#include "support/FreshGame.h"
#include "town/QuestIds.h"
#include "units/ArmorIds.h"
#include "units/ItemIds.h"

namespace {

using namespace DB_Card;
using CardHall = FreshGame;
using Pairs = std::vector<Game_Inventory>;

TEST_F(CardHall, GivesTheStarterCardsOnceAndSwapsThemWithoutLoss) {
    EXPECT_TRUE(Card_Hall::welcome());
    EXPECT_FALSE(Card_Hall::welcome());
    Card_Hall::putInDeck(CARD_BAT1, 2);
    Card_Hall::putInDeck(CARD_SLIME1, 2);
    Card_Hall::putInDeck(CARD_SLIME1, 2);
    Card_Hall::putInDeck(CARD_ENT1, 0);
    party().addInventory({CARD_IMP1, 3});
    EXPECT_EQ(party().getDeck(), (std::vector<int>{CARD_ENT1, NO_CARD, CARD_SLIME1, NO_CARD, NO_CARD}));
    // The bat pushed out of slot 2 is back here, and laying a slime over a slime has neither lost
    // nor doubled one. Vectors compare in order, so the sequence counts too.
    EXPECT_EQ(Card_Hall::collection(),
              (Pairs{{CARD_IMP1, 3}, {CARD_WISP1, 1}, {CARD_BAT1, 1}, {CARD_GOBLIN1, 1}, {CARD_SLIME1, 1}}));
    EXPECT_EQ(Card_Hall::collection(T3), (Pairs{{CARD_IMP1, 3}}));
}

TEST_F(CardHall, TheFifthWinAlonePaysAndOpensTheNextRankWhichTheStoryLists) {
    // The loop runs one win past the fifth to show that the prize is not paid a second time.
    for (int wins = 1; wins <= 6; ++wins) {
        Card_Hall::bookWin(D1, DB_Card_Opponent::R1);
        EXPECT_EQ(Card_Hall::currentRank(), wins < NUM_WIN ? D1 : D2);
        EXPECT_EQ(party().numInventory(DB_Items::STATALL), wins < NUM_WIN ? 0 : 1);
    }
    EXPECT_EQ(feedback->toasts, std::vector<int>{DB_Achievements::ACH_CARD1});
    EXPECT_FALSE(Card_Hall::isRankShown(D2));
    party().completeQuest(DB_Events::MQ1_PLAINS);
    EXPECT_TRUE(Card_Hall::isRankShown(D2));
}

TEST_F(CardHall, PaysForTheFirstWinAgainstAKingOrAMaster) {
    for (const int opponent : std::vector<int>{CARD_SPIDERKING, CARD_SPIDERKING, DB_Card_Opponent::HIRO})
        Card_Hall::bookWin(D6, opponent);
    EXPECT_EQ(feedback->objects, (Pairs{{DB_Items::UPGRADE1, 30}, {DB_Items::STATALL, 2}, {DB_Armors::STATUS1, 1}}));
    EXPECT_TRUE(party().holds({DB_Armors::STATUS1, 1}));
    EXPECT_TRUE(Game_System::achieved(DB_Achievements::ACH_CARDHIRO));
}

TEST_F(CardHall, AWinAgainstAnyoneSurvivesSavingAndLoading) {
    for (const int opponent : DB_Card_Opponent::allOpponents())
        Card_Hall::bookWin(D6, opponent);
    playOpening();
    ASSERT_TRUE(Game_System::saveData(2));
    // Resets the data in memory, since otherwise the wins would still be there and the comparison
    // would prove nothing about loading.
    DB_Data::runInit();
    ASSERT_TRUE(Game_System::loadData(2));
    EXPECT_EQ(party().getCardEvents(), DB_Card_Opponent::allOpponents());
}

} // namespace
