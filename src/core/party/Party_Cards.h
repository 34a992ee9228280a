#pragma once

#include "core/Arithmetic.h"
#include "core/Id_List.h"
#include "minigames/cards/CardIds.h"

#include <utility>
#include <vector>

/// The card deck, and how the duels have gone.
class Party_Cards {
public:
    /// Five card ids, NO_CARD at an empty place.
    const std::vector<int>& getDeck() const { return exDeck; }
    /// Places that `ids` does not reach are left empty.
    void setDeck(std::vector<int> ids = {}) {
        exDeck = std::move(ids);
        exDeck.resize(DB_Card::NUM_CARDS, DB_Card::NO_CARD);
    }
    void insertDeck(int id, int place) { exDeck.at(place) = id; }
    int getDeckIndex(int place) const { return exDeck.at(place); }

    /// The duels won, by the opponent's rank. The list ends at the highest rank played.
    const std::vector<int>& getCardStatus() const { return exCardStatus; }
    void setCardStatus(std::vector<int> wins) { exCardStatus = std::move(wins); }
    int getCardStatusOn(int rank) const { return rank < std::ssize(exCardStatus) ? exCardStatus.at(rank) : 0; }
    void setCardStatusOn(int rank, int wins) {
        if (rank >= std::ssize(exCardStatus))
            exCardStatus.resize(rank + 1);
        exCardStatus.at(rank) = wins;
    }
    void addCardStatusOn(int rank) { setCardStatusOn(rank, addCapped(getCardStatusOn(rank), 1)); }

    /// The opponents beaten at least once.
    const std::vector<int>& getCardEvents() const { return exCardEvents; }
    void setCardEvents(std::vector<int> ids) { exCardEvents = std::move(ids); }
    bool isCardEvent(int id) const { return hasId(exCardEvents, id); }
    void addCardEvent(int id) { addIdOnce(exCardEvents, id); }

private:
    std::vector<int> exDeck = std::vector<int>(DB_Card::NUM_CARDS, DB_Card::NO_CARD);
    std::vector<int> exCardStatus;
    std::vector<int> exCardEvents;
};
