#pragma once

#include "minigames/cards/CardIds.h"
#include "minigames/cards/Game_Card.h"

#include <vector>

/// The card table.
namespace DB_Card {

bool isCard(int id);
/// Every card's id, ascending.
std::vector<int> allCards();
/// NO_CARD, like any id without a row, gives the card of an empty place.
Game_Card getCard(int id);

} // namespace DB_Card
