#include "minigames/cards/Game_Card_Opponent.h"

#include "core/DB_Data.h"
#include "runtime/Random.h"

#include <algorithm>

namespace {

using Hand = std::vector<Game_Card>;
using Slots = std::vector<int>;
using Stat = int Game_Card::*;

constexpr double ELEMENT_WEIGHT = 0.3;

template <class Test>
Slots usableSlots(const Hand& hand, Test wanted) {
    Slots slots;
    for (int slot = 0; slot < std::ssize(hand); ++slot)
        if (hand[slot].useable && wanted(hand[slot]))
            slots.push_back(slot);
    return slots;
}

/// The earliest among equals.
int strongest(const Hand& hand, const Slots& slots, Stat stat) {
    const auto best = std::ranges::max_element(slots, {}, [&](int slot) { return hand[slot].*stat; });
    return best == slots.end() ? Game_Card_Opponent::NO_SLOT : *best;
}

} // namespace

void Game_Card_Opponent::shuffleDeck() {
    // Every swap may reach any place, so some orders come up more often than others: a habit of the house.
    for (int& card : mDeck)
        std::swap(card, Random::pick(mDeck));
}

int Game_Card_Opponent::rndPick(const Hand& hand, bool playerAttacks, int playerField) const {
    const Stat stat = playerAttacks ? &Game_Card::def : &Game_Card::atk;
    const auto any = [](const Game_Card&) { return true; };
    const auto ofField = [playerField](const Game_Card& card) { return card.ele == playerField; };
    const int best = strongest(hand, usableSlots(hand, any), stat);
    const int matching = strongest(hand, usableSlots(hand, ofField), stat);

    // It weighs the cards' places in the row, not their values: only a match far to the right can tempt it.
    const bool tempted = matching != NO_SLOT && matching * ELEMENT_WEIGHT > best && DB_Data::roll(mPickRisk);
    return tempted ? matching : best;
}

int Game_Card_Opponent::rndEle(const Hand& hand, bool playerAttacks, int playerField, int round) const {
    Slots candidates = usableSlots(hand, [playerField](const Game_Card& card) { return card.ele != playerField; });
    const auto perhapsSpare = [&](Stat stat) {
        if (DB_Data::roll(mEleSmart))
            std::erase(candidates, strongest(hand, candidates, stat));
    };
    if (round == 1) {
        perhapsSpare(&Game_Card::atk);
        perhapsSpare(&Game_Card::def);
    } else if (round == 2) {
        perhapsSpare(playerAttacks ? &Game_Card::atk : &Game_Card::def);
    }
    if (candidates.empty() || !DB_Data::roll(mEleRisk))
        return NO_SLOT;
    return Random::pick(candidates);
}
