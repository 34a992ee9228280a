#pragma once

#include "minigames/cards/Game_Card_Opponent.h"
#include "minigames/cards/OpponentIds.h"

#include <vector>

/// The card players, and their decks.
namespace DB_Card_Opponent {

/// The chance, in percent, that a deck of special cards draws a character or the boss.
constexpr int CHARROLL = 70;

/// Every opponent's id, the kings' included.
std::vector<int> allOpponents();
bool isOpponent(int id);

/// Whoever comes to the table at a rank (DB_Card::Rank). At the top one, that depends on the player's cards.
Game_Card_Opponent getOpponent(int rank);
/// One of allOpponents(), with a freshly drawn and shuffled deck.
Game_Card_Opponent buildOpponent(int id);

/// Whether the player has this card, in the deck or in the bag.
bool haveCard(int id);
/// Whether the player's deck is all special cards: those of the top tier, but for the kings.
bool superDeck();

} // namespace DB_Card_Opponent
