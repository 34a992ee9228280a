#pragma once

#include "minigames/cards/Game_Card.h"
#include "minigames/cards/OpponentIds.h"

#include <string_view>
#include <vector>

/// Someone across the card table: a deck, a face, and a way of playing.
struct Game_Card_Opponent {
    static constexpr int NO_SLOT = -1;

    int id = DB_Card_Opponent::R1;
    std::vector<int> mDeck;
    std::string_view mPortrait;
    // Chances in percent: of preferring a card for its element, of sparing a strong card, of sacrificing at all.
    int mPickRisk = 80;
    int mEleSmart = 80;
    int mEleRisk = 90;

    void shuffleDeck();

    // Both choose among the usable cards of its hand, and answer with a slot or NO_SLOT.

    /// The card to play.
    int rndPick(const std::vector<Game_Card>& hand, bool playerAttacks, int playerField) const;
    /// The card to sacrifice, whose element then becomes the player's field. Rounds count from 0.
    int rndEle(const std::vector<Game_Card>& hand, bool playerAttacks, int playerField, int round) const;
};
