#pragma once

#include "minigames/cards/CardIds.h"
#include "minigames/cards/Game_Card.h"

#include <optional>
#include <vector>

/// The card table.
namespace DB_Card {

bool isCard(int id);
/// Every card's id, ascending.
std::vector<int> allCards();
/// The ids of a tier's cards, or of those at one step of it (1 is the weakest), ascending.
std::vector<int> cardsOfTier(int tier, std::optional<int> step = {});
/// NO_CARD, like any id without a row, gives the card of an empty place.
Game_Card getCard(int id);

} // namespace DB_Card
