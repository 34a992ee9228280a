#pragma once

#include "minigames/cards/screens/Window_Card_Deck.h"
#include "minigames/cards/screens/Window_Card_Select.h"
#include "ui/Double_Click.h"

/// The card hall's lobby: the ranks to enter, and the deck to edit. It dispatches SELECTION_CLICKED with a rank, but
/// only for a full deck.
class Window_Card_Menu : public Node {
public:
    Window_Card_Menu();

private:
    void createRanks();
    void enterRank(int rank);
    void editSlot(int slot);
    void closePicker(int card);

    /// All that makes way for the picker.
    Ref<Node> layerLobby;
    Ref<Window_Text> txtDeck;
    Ref<Window_Card_Deck> wDeck;
    Ref<Window_Card_Select> wPicker;
    Ref<Node> mcCursor;
    int mySlot = 0;
    /// The ranks come back where the picker's cards lay, and a duel cannot be left.
    Double_Click myPick;
};
