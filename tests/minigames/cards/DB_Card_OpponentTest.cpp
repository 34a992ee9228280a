/*
 * Covers both halves of an opponent: who turns up for a rank, and how that opponent then plays.
 * The choice depends on the party's deck, its bag and its card events, so each test sets those
 * first. The playing tests skip this and call the shuffle, the pick and the sacrifice on a plain
 * opponent with a known hand.
 */
#include "minigames/cards/DB_Card_Opponent.h"

#include "core/Id_List.h"
#include "minigames/cards/DB_Card.h"
#include "support/FreshGame.h"
#include "support/ScriptedRandom.h"

#include <set>

namespace {

using namespace DB_Card;
using namespace DB_Card_Opponent;
using namespace DB_Element;
using CardOpponents = FreshGame;

const std::vector<int> specialDeck = {CARD_ROCK, CARD_BOP, CARD_G, CARD_HIRO, CARD_Z};

std::vector<Game_Card> handOf(std::initializer_list<int> ids) {
    std::vector<Game_Card> hand;
    for (const int id : ids)
        hand.push_back(getCard(id));
    return hand;
}

TEST_F(CardOpponents, EachRankDrawsFromItsOwnPool) {
    const struct {
        int rank, tier;
        std::size_t cards;
    } pools[] = {{D1, T1, 18}, {D2, T2, 18}, {D3, T3, 18}, {D4, T4, 42}, {D5, T4, 19}, {D6, T5, 32}};
    for (const auto [rank, tier, cards] : pools) {
        std::set<int> seen;
        // A hundred decks of five make 500 draws against at most 42 cards, so a card that can
        // appear is all but certain to be seen.
        for (int duel = 0; duel < 100; ++duel) {
            const Game_Card_Opponent opponent = getOpponent(rank);
            ASSERT_EQ(opponent.id, rank);
            seen.insert(opponent.mDeck.begin(), opponent.mDeck.end());
        }
        EXPECT_EQ(seen.size(), cards) << rank;
        // The includes algorithm needs both ranges sorted. The set is, and cardsOfTier has to list
        // its ids in ascending order as well.
        EXPECT_TRUE(std::ranges::includes(cardsOfTier(tier), seen)) << rank;
    }
}

TEST_F(CardOpponents, AnEventLastsUntilItsCardIsInTheBag) {
    party().setDeck({CARD_SLIME4, CARD_KINGSLIME, CARD_SLIME2, CARD_SLIME1, CARD_SLIME3});
    EXPECT_EQ(getOpponent(D5).id, R5);
    const Game_Card_Opponent king = getOpponent(D6);
    EXPECT_EQ(king.id, CARD_KINGSLIME);
    EXPECT_TRUE(std::ranges::is_permutation(king.mDeck, party().getDeck()));

    // The King Slime in the deck did not end his event, but a copy in the bag does. The queen then
    // takes his place until her card is there too.
    party().addInventory({CARD_KINGSLIME, 1});
    EXPECT_EQ(getOpponent(D6).id, CARD_QUEENSLIME);
    party().addInventory({CARD_QUEENSLIME, 1});
    EXPECT_EQ(getOpponent(D6).id, R6);
}

TEST_F(CardOpponents, TheCardMasterComesUntilHeIsBeaten) {
    party().setDeck({CARD_DUZERAZ, CARD_DODIR, CARD_ZOZIZU, CARD_DEZEDA, CARD_BAT1});
    EXPECT_EQ(getOpponent(D6).id, DUZERAZ);
    party().addCardEvent(DUZERAZ);
    EXPECT_EQ(getOpponent(D6).id, R6);
}

TEST_F(CardOpponents, ASpecialDeckDrawsCharactersWhoHoldAMissingCard) {
    const auto meet = [](double roll, double third) {
        // The script lives only for this call, so every meeting starts again at its first draw.
        // The first value decides whether a character comes at all, with 0.69 still doing so and
        // 0.71 not.
        const ScriptedRandom random{roll, third};
        return getOpponent(D6);
    };
    party().setDeck(specialDeck);
    party().addInventory({CARD_DEZEDA, 1});
    EXPECT_EQ(meet(0.71, 0).id, R6);
    EXPECT_EQ(meet(0.69, 0.9).id, BOSS);
    EXPECT_TRUE(hasId(meet(0, 0).mDeck, CARD_ZOZIZU));
    EXPECT_TRUE(hasId(meet(0, 0.5).mDeck, CARD_KAZ));

    for (const int card : {CARD_ZOZIZU, CARD_DODIR, CARD_DUZERAZ})
        party().addInventory({card, 1});
    EXPECT_EQ(meet(0, 0).id, BOSS);
    party().insertDeck(CARD_WOLFKING, 0);
    EXPECT_EQ(meet(0, 0).id, R6) << "a king is no special card";
}

TEST_F(CardOpponents, EverySwapOfTheShuffleReachesTheWholeDeck) {
    Game_Card_Opponent opponent;
    opponent.mDeck = {1, 2, 3, 4, 5};
    // Swapping each slot in turn with slot 0 gives 21345, 31245, 41235 and 51234. If partners came
    // only from the slots not yet passed, a draw of 0 would leave the deck as it was.
    const ScriptedRandom alwaysFirst{0, 0, 0, 0, 0};
    opponent.shuffleDeck();
    EXPECT_EQ(opponent.mDeck, (std::vector{5, 1, 2, 3, 4}));
}

TEST_F(CardOpponents, PlayTheStrongestUnlessAMatchLiesFarToTheRight) {
    const Game_Card_Opponent opponent;
    auto hand = handOf({CARD_ENT1, CARD_BAT1, CARD_SLIME1, CARD_WISP1, CARD_GOBLIN1}); // 6/4 7/3 4/6 3/7 5/5
    // The values lie on either side of 0.8. They part the two equal WATER calls below: the first
    // takes the goblin in slot 4, the second the bat with its attack of 7.
    const ScriptedRandom random{0.79, 0.81};
    EXPECT_EQ(opponent.rndPick(hand, true, WATER), 3);
    EXPECT_EQ(opponent.rndPick(hand, false, FIRE), 1);
    EXPECT_EQ(opponent.rndPick(hand, false, WATER), 4);
    EXPECT_EQ(opponent.rndPick(hand, false, WATER), 1);
    hand[1].useable = false;
    // With the bat used up, the Ent's 6 is the best attack left, though the field is the bat's own
    // element.
    EXPECT_EQ(opponent.rndPick(hand, false, WIND), 0);
}

TEST_F(CardOpponents, SpareTheirBestCardsFromLaterSacrifices) {
    Game_Card_Opponent opponent;
    opponent.mEleSmart = opponent.mEleRisk = 100;
    auto hand = handOf({CARD_ENT1, CARD_BAT1, CARD_SLIME1, CARD_WISP1, CARD_GOBLIN1});
    hand[0].useable = false;
    const auto offered = [&](bool playerAttacks, int round) {
        std::set<int> slots;
        // The choice is random, so fifty calls are gathered into a set that shows both which slots
        // come up and which never do.
        for (int i = 0; i < 50; ++i)
            slots.insert(opponent.rndEle(hand, playerAttacks, WATER, round));
        return slots;
    };
    EXPECT_EQ(offered(true, 0), (std::set{1, 2, 3}));
    // Round 1 spares the best attack (bat, 7) and the best defence (Wisp, 7). Round 2 spares only
    // one of them: the bat if the player attacks, otherwise the Wisp.
    EXPECT_EQ(offered(true, 1), (std::set{2}));
    EXPECT_EQ(offered(true, 2), (std::set{2, 3}));
    EXPECT_EQ(offered(false, 2), (std::set{1, 2}));
    hand[2].useable = false;
    // A spared card is not offered even when nothing else is left, so the answer is no sacrifice.
    EXPECT_EQ(offered(true, 1), (std::set{Game_Card_Opponent::NO_SLOT}));
}

} // namespace
