#pragma once

#include "minigames/cards/CardIds.h"

#include <optional>
#include <vector>

/// What lures a special opponent to the top rank's table. An event has its opponent's id.
struct Game_Card_Event {
    /// While one of these is in the card bag, the opponent stays away. One in the deck does not count.
    int cardID = DB_Card::NO_CARD;
    /// What the player's deck must hold.
    std::vector<int> preq;

    /// Every event's id, in order of precedence.
    static std::vector<int> allEvents();
    static std::optional<Game_Card_Event> getEvent(int id);
    static bool isEventValid(int id);
};
