#pragma once

#include "minigames/cards/Game_Card.h"
#include "minigames/cards/screens/Card_Badge.h"

/// The picture of one card, about its centre, and the ways it moves. An empty place in a deck has only a back.
class Game_CardMC : public Node {
public:
    static constexpr double CARD_WIDTH = 96;
    static constexpr double CARD_HEIGHT = 128;
    static constexpr double CARD_WIDTH_HALF = CARD_WIDTH / 2;
    static constexpr double CARD_HEIGHT_HALF = CARD_HEIGHT / 2;

    Game_CardMC(const Game_Card& card, Point centre);

    void faceUp() { showFace(true); }
    void faceDown() { showFace(false); }
    void flipToFront();

    // These draw the eye to what matters now. They need a card with a face.
    void selectAtk(bool selected) { atkMC->select(selected); }
    void selectDef(bool selected) { defMC->select(selected); }
    void selectEle(bool selected);
    /// Shows the values doubled if the card has this element, else plain.
    void bonusDmg(int ele = -1);

    /// Glides to a point of the screen, over the other cards of its row.
    void animMove(Point onScreen);
    /// The lunge at the other side's card. `mOp` is true for the opponent's cards, which lie on the right.
    void animAtk(bool mOp);
    /// Off the table, to the left or, with `mOp`, to the right.
    void animThrow(bool mOp);
    /// Takes the card to where animStart() in the same direction brings it back from.
    void animStartInit(bool up);
    void animStart(bool up);

private:
    void createFace(const Game_Card& card);
    void createArt(const Game_Card& card);
    /// The name on its ribbon, and the element beside it.
    void createFoot(const std::string& name);
    void showFace(bool face);

    int myElement;
    Ref<Node> cardBack;
    Ref<Node> cardMC;
    Ref<Node> eleMC;
    Ref<Card_Badge> atkMC;
    Ref<Card_Badge> defMC;
};
