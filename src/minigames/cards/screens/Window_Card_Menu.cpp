/*
 * Runs the lobby, where the player either enters a rank or swaps cards in the deck. A click on the
 * deck row opens the picker through editSlot, and the picker's answer comes back through
 * closePicker, which writes to the slot kept in mySlot and redraws the row. The row is not part of
 * layerLobby, so it stays in view while the picker is open.
 */
#include "minigames/cards/screens/Window_Card_Menu.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "minigames/cards/Card_Hall.h"
#include "runtime/display/Picture.h"
#include "ui/Screens.h"
#include "ui/Window_Button_Icon.h"

namespace {
constexpr Point RANK_TEXT = {208, 64};
constexpr Point RANKS = {208, 96};
constexpr int RANK_COLUMNS = 3;
constexpr Point DECK_TEXT = {160, 274};
constexpr Point HELP_BUTTON = {4, 380};
constexpr Point PICKER = {160, 96};
constexpr Point PICKER_TITLE = {-64, -32};
constexpr double CURSOR_Y = 282;
} // namespace

Window_Card_Menu::Window_Card_Menu() : layerLobby(add<Node>()) {
    createRanks();
    txtDeck = layerLobby->add<Window_Text>("Deck: [Click a card to replace]", DECK_TEXT.x, DECK_TEXT.y);

    wDeck = add<Window_Card_Deck>(party().getDeck(), Window_Card_Deck::PLAYER_ROW);
    listen(*wDeck, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { editSlot(e.value()); });

    listen(*add<Window_Button_Icon>("iconHelp", HELP_BUTTON.x, HELP_BUTTON.y), Pointer::Click,
           [this] { addChild(*Screens::get().cutscene("CS_CARD2")); });
}

void Window_Card_Menu::createRanks() {
    layerLobby->add<Picture>("card-lobby");
    const std::string current(Card_Hall::rankName(Card_Hall::currentRank()));
    layerLobby->add<Window_Text>("Enter a Card Tournament: [Current Rank: " + current + "]", RANK_TEXT.x, RANK_TEXT.y);

    const auto wRanks = layerLobby->add<Window_Selection>(RANK_COLUMNS, RANKS.x, RANKS.y);
    for (int rank = DB_Card::D1; rank < DB_Card::NUM_D; ++rank) {
        // A hidden rank gets no entry at all, while a rank that is shown but not open is added
        // with its last argument false. The rank itself is the entry's value, which enterRank
        // receives.
        if (!Card_Hall::isRankShown(rank))
            continue;
        const std::string name = "Rank " + std::string(Card_Hall::rankName(rank));
        wRanks->addMedium(name, rank, Window_Selection::NO_KEY, Card_Hall::isRankOpen(rank))
            .setDescription("Wins: " + std::to_string(party().getCardStatusOn(rank)));
    }
    wRanks->focus(true);
    listen(*wRanks, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { enterRank(e.value()); });
}

void Window_Card_Menu::enterRank(int rank) {
    // closePicker starts myPick, so the second click of a double click on a picker card is
    // swallowed here and does not enter the rank that has reappeared beneath it.
    if (myPick.isSecondHalf())
        return;
    if (Card_Hall::isDeckValid()) {
        dispatch(Game_Event(Game_Event::SELECTION_CLICKED, rank));
    } else {
        Game_System::playSoundWrong();
        txtDeck->setText("Deck: [Choose a valid deck]");
    }
}

void Window_Card_Menu::editSlot(int slot) {
    // With the picker already open, a click on another card only changes mySlot and moves the
    // cursor.
    if (!wPicker) {
        layerLobby->visible = false;
        wPicker = add<Window_Card_Select>();
        wPicker->moveTo(PICKER);
        wPicker->add<Window_Text>("Deck setup:", PICKER_TITLE.x, PICKER_TITLE.y);
        listen(*wPicker, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { closePicker(e.value()); });
        mcCursor = add<Clip>("mcCardCursor");
    }
    mySlot = slot;
    mcCursor->moveTo(wDeck->getCardMC(slot).localToGlobal().x, CURSOR_Y);
}

void Window_Card_Menu::closePicker(int card) {
    myPick.begin();
    // Both members are null afterwards, which is how the next editSlot knows to build a new picker
    // and cursor.
    std::exchange(wPicker, nullptr)->retire();
    std::exchange(mcCursor, nullptr)->retire();
    layerLobby->visible = true;
    txtDeck->setText("Deck:");
    // CANCEL reports NO_CARD. The lobby is back by now, and the deck stays as it was.
    if (card == DB_Card::NO_CARD)
        return;
    Card_Hall::putInDeck(card, mySlot);
    wDeck->updateDeck(party().getDeck());
}
