/*
 * Builds a row of cards from a list of card ids and animates it card by card. updateDeck replaces
 * the whole row, and both animations go through oneByOne, whose one handle means that a new
 * sequence cuts short the one still running.
 */
#include "minigames/cards/screens/Window_Card_Deck.h"

#include "minigames/cards/DB_Card.h"
#include "runtime/display/Picture.h"
#include "ui/Game_Event.h"

namespace {
constexpr int FRAMES_APART = 5;
}

Window_Card_Deck::Window_Card_Deck(const std::vector<int>& deck, Point origin, bool opDeck) : mOpDeck(opDeck) {
    moveTo(origin);
    add<Picture>("mcCardDeckBG");
    updateDeck(deck);
}

void Window_Card_Deck::updateDeck(const std::vector<int>& deck) {
    // The exchange leaves mCardsMC empty, so the new cards are pushed from index 0 and index and
    // slot stay equal.
    for (const auto& card : std::exchange(mCardsMC, {}))
        card->retire();
    for (int slot = 0; slot < std::ssize(deck); ++slot) {
        const auto card = add<Game_CardMC>(DB_Card::getCard(deck[slot]), Point{slot * Game_CardMC::CARD_WIDTH, 0});
        mCardsMC.push_back(card);
        if (mOpDeck)
            card->faceDown();
        else
            listen(*card, Pointer::Click, [this, slot] { dispatch(Game_Event(Game_Event::SELECTION_CLICKED, slot)); });
    }
}

void Window_Card_Deck::animStart(bool up) {
    // Every card is prepared before the first one moves, as the last of five waits 20 frames for
    // its turn.
    for (const auto& card : mCardsMC)
        card->animStartInit(up);
    oneByOne([up](Game_CardMC& card) { card.animStart(up); });
}

void Window_Card_Deck::faceDownAll() {
    for (const auto& card : mCardsMC)
        card->faceDown();
}

void Window_Card_Deck::animFlipUp() {
    faceDownAll();
    oneByOne(&Game_CardMC::flipToFront);
}

void Window_Card_Deck::oneByOne(std::function<void(Game_CardMC&)> move) {
    myStagger.stop();
    myStagger = onFrame([this, move = std::move(move), frame = 0]() mutable {
        const int slot = frame / FRAMES_APART;
        // With five cards, slots 0 to 4 move on frames 0, 5, 10, 15 and 20, and frame 25 stops the
        // handler.
        if (slot == std::ssize(mCardsMC))
            myStagger.stop();
        else if (frame++ % FRAMES_APART == 0)
            move(getCardMC(slot));
    });
}
