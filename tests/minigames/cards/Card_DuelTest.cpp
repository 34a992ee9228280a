/*
 * Drives the rules of a card duel without any screen. Each round follows one order: startRound,
 * play, sacrifice, creditRound, and outcome stays NONE until the duel is decided. Two tests script
 * the random draws to pin down exact values and scores, while the last plays real opponents with
 * free draws and checks what the party owns afterwards.
 */
#include "minigames/cards/Card_Duel.h"

#include "minigames/cards/DB_Card_Opponent.h"
#include "support/FreshGame.h"
#include "support/ScriptedRandom.h"

#include <map>
#include <set>

namespace {

using namespace DB_Card;
using namespace DB_Element;
using CardDuel = FreshGame;

/// Five of a kind. It sacrifices whenever it can, or never.
Game_Card_Opponent holding(int card, bool sacrifices = false) {
    return {.mDeck = std::vector<int>(NUM_CARDS, card), .mPortrait = {}, .mEleRisk = sacrifices ? 100 : -1};
}

// Begins at a random slot and wraps round, so a start at 3 tries 3, 4, 0, 1, 2. Each slot is tried
// once, which ends the search with NO_SLOT when nothing is left to use.
int anyUsable(const Card_Duel::Side& side) {
    for (int slot = Random::below(NUM_CARDS), tries = 0; tries < NUM_CARDS; slot = (slot + 1) % NUM_CARDS, ++tries)
        if (side.canUse(slot))
            return slot;
    return Card_Duel::NO_SLOT;
}

TEST_F(CardDuel, SacrificesChangeTheOtherSidesFieldAndAFieldDoublesOnlyItsOwnCard) {
    party().setDeck({CARD_BAT1, CARD_SLIME1, CARD_GOBLIN1, CARD_ENT1, CARD_WISP1});
    Card_Duel duel(holding(CARD_BAT2, true)); // wind, 9/4
    // The draws are used in this order: 0.9 lets the player attack first, 0 gives the player's
    // side a fire field and 0.6 gives the rival a wind field. The rival's bat therefore defends
    // with 4 doubled to 8, while the player's wind bat attacks with a plain 7.
    const ScriptedRandom random{0.9, 0, 0.6};
    duel.startRound();
    ASSERT_TRUE(duel.player().attacks);
    duel.play(0);
    EXPECT_EQ(duel.player().field, FIRE);
    EXPECT_EQ(duel.player().value(), 7);
    EXPECT_EQ(duel.rival().value(), 8);

    // The slime is earth, so the rival's wind field is lost and its bat falls from 8 to 4. The
    // rival gives up a wind bat in return, which doubles the player's 7 to 14 and wins the round.
    duel.sacrifice(1);
    EXPECT_EQ(duel.rival().field, EARTH);
    EXPECT_EQ(duel.rival().value(), 4);
    EXPECT_EQ(duel.player().value(), 14) << "its sacrifice has handed the bat its element";
    EXPECT_FALSE(duel.player().canUse(0) || duel.player().canUse(1));
    EXPECT_EQ(duel.roundOutcome(), Card_Duel::WIN);
}

TEST_F(CardDuel, ATiedRoundScoresForBoth) {
    // Against goblins, who are 5/5. The player attacks first, and no field ever matches.
    const struct {
        // The attacker changes each round and two points end a duel. An Ent (6/4) then a Goblin
        // scores 1-0, then 2-1 through the tie, hence WIN. In the other order it goes 1-1, then
        // 1-2, as the Ent defends with only 4.
        std::vector<int> played;
        Card_Duel::Outcome outcome;
    } cases[] = {{{CARD_GOBLIN1, CARD_GOBLIN1}, Card_Duel::TIE},
                 {{CARD_ENT1, CARD_GOBLIN1}, Card_Duel::WIN},
                 {{CARD_GOBLIN1, CARD_ENT1}, Card_Duel::LOSE},
                 {{CARD_ENT1, CARD_ENT1, CARD_GOBLIN1}, Card_Duel::TIE},
                 {{CARD_SLIME1, CARD_SLIME1, CARD_BAT1}, Card_Duel::WIN}};
    for (const auto& [played, outcome] : cases) {
        party().setDeck(played);
        Card_Duel duel(holding(CARD_GOBLIN1));
        ScriptedRandom random{0.9};
        for (int round = 0; round < std::ssize(played); ++round) {
            ASSERT_EQ(duel.outcome(), Card_Duel::NONE);
            const double field = round == 0 ? 0 : round == 1 ? 0.5 : 0.9; // fire, wind, earth
            random.queue({field, field});
            duel.startRound();
            duel.play(round);
            duel.sacrifice(Card_Duel::NO_SLOT);
            duel.creditRound();
        }
        EXPECT_EQ(duel.outcome(), outcome);
    }
}

TEST_F(CardDuel, EveryDuelEndsAndOnlyItsPrizeChangesHands) {
    const auto owned = [] {
        std::multiset<int> cards(party().getDeck().begin(), party().getDeck().end());
        // Erasing by key removes every empty slot at once, so gaps in the deck never count as
        // cards.
        cards.erase(NO_CARD);
        for (const auto [id, count] : party().getInvCard())
            for (int copy = 0; copy < count; ++copy)
                cards.insert(id);
        return cards;
    };
    std::map<Card_Duel::Outcome, int> outcomes;
    ASSERT_EQ(DB_Card_Opponent::allOpponents().size(), 26u);
    for (const int id : DB_Card_Opponent::allOpponents()) {
        for (int game = 0; game < 20; ++game) {
            party().getInvCard().clear();
            party().setDeck(DB_Card_Opponent::buildOpponent(id).mDeck);
            auto expected = owned();
            // Copied before the duel because a loss changes the party's deck, while the forfeited
            // slot has to be looked up in the deck as it was.
            const std::vector<int> deck = party().getDeck();
            Card_Duel duel(DB_Card_Opponent::buildOpponent(id));
            ASSERT_EQ(std::ssize(duel.opponent().mDeck), NUM_CARDS);

            std::set<int> fields;
            while (duel.outcome() == Card_Duel::NONE) {
                duel.startRound();
                ASSERT_LT(duel.round(), 3) << id;
                // Insertion fails on a repeat, so the field dealt to the player must differ in
                // each round of a duel.
                ASSERT_TRUE(fields.insert(duel.player().field).second);
                duel.play(anyUsable(duel.player()));
                duel.sacrifice(game % 2 ? anyUsable(duel.player()) : Card_Duel::NO_SLOT);
                ASSERT_NE(duel.rival().played, duel.rival().sacrificed);
                duel.creditRound();
            }
            if (duel.outcome() == Card_Duel::WIN) {
                duel.takePrize(game % NUM_CARDS);
                expected.insert(duel.opponent().mDeck[game % NUM_CARDS]);
            } else if (duel.outcome() == Card_Duel::LOSE) {
                // Erasing through the iterator takes out a single copy. Erasing by value would
                // drop all duplicates of the card.
                expected.erase(expected.find(deck[Card_Duel::forfeitCard()]));
            }
            ASSERT_EQ(owned(), expected) << id;
            ++outcomes[duel.outcome()];
        }
    }
    EXPECT_EQ(outcomes.size(), 3u);
}

} // namespace
