#pragma once

#include "minigames/cards/Game_Card_Opponent.h"

#include <vector>

/// The rules of one duel, the party's deck against an opponent's: best of three, each side attacking in turn.
///
/// A round is startRound(), play(), sacrifice() and creditRound(). Once outcome() is decided, a win is settled by
/// takePrize() and a loss by forfeitCard().
class Card_Duel {
public:
    enum Outcome : int { LOSE = -1, TIE = 0, WIN = 1, NONE = 999 };

    static constexpr int NO_SLOT = Game_Card_Opponent::NO_SLOT;
    static constexpr int NO_FIELD = -1;
    static constexpr int POINTS_TO_WIN = 2;

    struct Side {
        explicit Side(const std::vector<int>& deck);

        std::vector<Game_Card> hand;
        /// The elements that have not yet come up as its field.
        std::vector<int> undrawn;
        int score = 0;

        // This round.
        bool attacks = false;
        int field = NO_FIELD;
        int played = NO_SLOT;
        int sacrificed = NO_SLOT;

        bool canUse(int slot) const { return hand.at(slot).useable; }
        const Game_Card& playedCard() const { return hand.at(played); }
        bool doubled() const { return playedCard().ele == field; }
        /// What its played card is worth.
        int value() const { return (attacks ? playedCard().atk : playedCard().def) * (doubled() ? 2 : 1); }
    };

    /// The party's deck must be full.
    explicit Card_Duel(Game_Card_Opponent opponent);

    const Side& player() const { return myPlayer; }
    const Side& rival() const { return myRival; }
    const Game_Card_Opponent& opponent() const { return mOp; }
    /// From 0.
    int round() const { return mTurn; }

    /// Settles who attacks, and draws each side's field.
    void startRound();
    /// Plays one of the player's usable cards, and the opponent answers with one.
    void play(int slot);
    /// Gives up a usable card, or NO_SLOT, to make its element the opponent's field. The opponent may then do likewise.
    void sacrifice(int slot);
    Outcome roundOutcome() const;
    /// A point for the winner of the round, or one each.
    void creditRound();
    Outcome outcome() const;

    /// The party gets a copy of one of the opponent's cards.
    void takePrize(int slot) const;
    /// The opponent takes a card of the party's deck, for good. Answers with the slot that is left empty.
    static int forfeitCard();

private:
    Game_Card_Opponent mOp;
    Side myPlayer;
    Side myRival;
    int mTurn = -1;
};
