#pragma once

#include "core/Game_Object.h"
#include "minigames/cards/CardIds.h"
#include "units/ElementIds.h"

#include <string>
#include <string_view>

/// One trading card. The default is an empty place in a deck.
class Game_Card : public Game_Object {
public:
    explicit Game_Card(std::string name = {});

    /// Fills in the texts that follow from the other fields.
    void setupCard();

    int invID = DB_Card::NO_CARD;
    int atk = 0;
    int def = 0;
    int ele = DB_Element::FIRE;
    int tier = DB_Card::T1;
    /// The enemy whose picture it shows, unless it has a portrait.
    int enID = -1;
    std::string_view port;
    /// Cleared by a duel once the card has been played or sacrificed.
    bool useable = true;
};
