/*
 * Deals the loser's deck face down and settles which card changes hands. The constructor only
 * deals, and reveal has to be called to turn the cards over. After a win a click then leads to
 * take, while after a loss forfeit is called from outside. Both end by dispatching Settled.
 */
#include "minigames/cards/screens/Window_Card_Prize.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "ui/Game_Event.h"

namespace {
constexpr Rect HEADING = {80, 128, 640, 32};
constexpr Point ROW = {208, 224};
constexpr Point COUNTS_LABEL = {80, 288};
constexpr Rect FIRST_COUNT = {160, COUNTS_LABEL.y, Game_CardMC::CARD_WIDTH, 20};
} // namespace

Window_Card_Prize::Window_Card_Prize(const Card_Duel& duel) : myDuel(duel) {
    const bool won = duel.outcome() == Card_Duel::WIN;
    add<Picture>("card-prize-board");
    add<Window_Text>(won ? "Pick a card to add to your collection:" : "Opponent is picking a card from your deck.",
                     HEADING, Window_Text::DOUBLECENTER);
    wPrizeDeck = add<Window_Card_Deck>(won ? duel.opponent().mDeck : party().getDeck(), ROW);
    // The row is built without opDeck, which leaves its cards face up and clickable, so they are
    // turned down here before the deal.
    wPrizeDeck->faceDownAll();
    wPrizeDeck->animStart();
}

void Window_Card_Prize::reveal() {
    wPrizeDeck->animFlipUp();
    // After a loss nothing listens to the row, so clicks on it have no effect here.
    if (myDuel.outcome() != Card_Duel::WIN)
        return;
    showCounts();
    listen(*wPrizeDeck, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { take(e.value()); });
}

void Window_Card_Prize::showCounts() {
    add<Window_Text>("INVENTORY:", COUNTS_LABEL.x, COUNTS_LABEL.y);
    Rect box = FIRST_COUNT;
    for (const int card : myDuel.opponent().mDeck) {
        add<Window_Text>(" x" + std::to_string(party().numInventory(card)), box, Window_Text::CENTER);
        box.x += box.width;
    }
}

void Window_Card_Prize::take(int slot) {
    // Listening ends before anything else happens, so a second click cannot take another card.
    unlisten(*wPrizeDeck);
    myDuel.takePrize(slot);
    Game_System::playSound("Sound_Receive");
    for (const auto& card : wPrizeDeck->cards())
        if (card != &wPrizeDeck->getCardMC(slot))
            card->animStart(false);
    dispatch(Settled);
}

void Window_Card_Prize::forfeit() {
    wPrizeDeck->getCardMC(Card_Duel::forfeitCard()).animStart(true);
    Game_System::playSoundWrong();
    dispatch(Settled);
}
