#pragma once

#include "minigames/cards/Card_Duel.h"
#include "minigames/cards/screens/Window_Card_Deck.h"

/// The loser's five cards after a duel, one of which changes hands.
class Window_Card_Prize : public Node {
public:
    /// The card has been taken.
    static constexpr EventType<Signal> Settled{"settled"};

    /// The duel must be won or lost, and outlive this. The cards are dealt face down.
    explicit Window_Card_Prize(const Card_Duel& duel);

    /// Turns the cards over. A winner may then click one.
    void reveal();
    /// The opponent makes off with one of the party's.
    void forfeit();

private:
    void showCounts();
    void take(int slot);

    const Card_Duel& myDuel;
    Ref<Window_Card_Deck> wPrizeDeck;
};
