#pragma once

#include "minigames/cards/Card_Duel.h"
#include "minigames/cards/screens/Window_Card_Deck.h"

/// One side of the card table: its row of cards, its slot, its field and whether it attacks. It shows a side of the
/// duel, but each thing only when told to, since the rules know of it earlier than the player may.
class Card_Seat {
public:
    /// Lays its things on two layers that both seats share, so that any card passes over any badge.
    Card_Seat(const Card_Duel::Side& side, bool isOpponent, Node& layerMat, Node& layerCards);

    Window_Card_Deck& row() const { return *wDeck; }
    Game_CardMC& played() const { return wDeck->getCardMC(mySide.played); }
    /// Null in a round without a sacrifice.
    Game_CardMC* sacrificed() const;

    void clearSlot() { mcSlot->gotoAndStop("off"); }
    void markSlot();
    /// The sword or the shield.
    void showRole();
    /// The field's element, sliding in from this seat's edge of the table or, after a sacrifice, from the right.
    void showField(bool afterSacrifice = false);

    void layPlayed() const;
    void laySacrifice() const;
    void throwPlayed() const { played().animThrow(mOp); }
    void throwSacrifice() const { sacrificed()->animThrow(!mOp); }
    /// The played card lunges, and its element strikes the other side's slot.
    void strike(Node& layerEffects) const;

private:
    const Card_Duel::Side& mySide;
    bool mOp;
    Ref<Clip> mcSlot;
    Ref<Node> myField;
    Ref<Node> myRole;
    Ref<Window_Card_Deck> wDeck;
};
