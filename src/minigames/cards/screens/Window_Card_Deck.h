#pragma once

#include "minigames/cards/screens/Game_CardMC.h"

#include <functional>
#include <vector>

/// A row of five cards on a tray, with its origin at the centre of the first. A click on a card dispatches
/// SELECTION_CLICKED with its slot.
class Window_Card_Deck : public Node {
public:
    /// Where the player's row lies, in the hall and in a duel.
    static constexpr Point PLAYER_ROW = {208, 370};

    /// An opponent's row lies face down and takes no clicks.
    Window_Card_Deck(const std::vector<int>& deck, Point origin, bool opDeck = false);

    void updateDeck(const std::vector<int>& deck);
    Game_CardMC& getCardMC(int slot) const { return *mCardsMC.at(slot); }
    const std::vector<Ref<Game_CardMC>>& cards() const { return mCardsMC; }

    /// Deals the cards one after another, from below or from above.
    void animStart(bool up = true);
    void faceDownAll();
    /// Turns them over one after another.
    void animFlipUp();

private:
    void oneByOne(std::function<void(Game_CardMC&)> move);

    bool mOpDeck;
    std::vector<Ref<Game_CardMC>> mCardsMC;
    Handle myStagger;
};
