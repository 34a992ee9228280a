#pragma once

#include "core/Game_Inventory.h"

#include <string_view>
#include <vector>

/// The tournament's books: who may enter which rank (DB_Card::Rank), the deck, and what a win pays.
namespace Card_Hall {

/// Hands a newcomer the starter cards. Answers whether this was the first visit.
bool welcome();

/// "D" to "GM".
std::string_view rankName(int rank);
/// Whether the story has come far enough for the rank to be listed.
bool isRankShown(int rank);
/// Whether the rank below has been won often enough.
bool isRankOpen(int rank);
/// The highest open rank, listed or not.
int currentRank();

bool isDeckValid();
/// Moves a card from the bag into the deck. What lay in that slot goes back into the bag.
void putInDeck(int card, int slot);
/// The bag's stacks of one tier, or of all for 0, highest id first. It leaves the bag sorted.
std::vector<Game_Inventory> collection(int tier = 0);

/// Counts a won duel, and pays for completing the rank and for a first win against this opponent.
void bookWin(int rank, int opponent);

} // namespace Card_Hall
