/*
 * Draws one side of the duel from a fixed layout for the player or the opponent. Each seat keeps a
 * reference to its side and reads the current state whenever one of its methods is called, so the
 * duel must have made its move before the seat shows it. The mat layer takes the slot, field and
 * role, while the card layer takes the row.
 */
#include "minigames/cards/screens/Card_Seat.h"

#include "minigames/cards/screens/Card_Element.h"
#include "runtime/display/Picture.h"

namespace {

struct Layout {
    Point row;
    /// The centre of the played card.
    Point slot;
    Point field;
    Point role;
    /// On the other side's field, which it changes.
    Point sacrifice;
};

constexpr Layout PLAYER = {.row = Window_Card_Deck::PLAYER_ROW,
                           .slot = {272, 224},
                           .field = {96, 160},
                           .role = {24, 176},
                           .sacrifice = {640, 224}};
constexpr Layout OPPONENT = {
    .row = {208, 80}, .slot = {528, 224}, .field = {576, 160}, .role = {680, 176}, .sacrifice = {160, 224}};

constexpr Point DOUBLING_TEXT = {32, 72};
constexpr double SLIDE = 32;

const Layout& layoutOf(bool opponent) {
    return opponent ? OPPONENT : PLAYER;
}

void slideIn(Node& node, Point place, bool fromRight) {
    // The node is put in its final place first, then only x is animated. A role at 24 starts from
    // -8 when it comes from the left; one at 680 starts from 712 when it comes from the right.
    node.moveTo(place);
    node.tween(node, &Node::x, place.x + (fromRight ? SLIDE : -SLIDE), place.x, 0.5, Ease::RegularOut);
}

} // namespace

Card_Seat::Card_Seat(const Card_Duel::Side& side, bool isOpponent, Node& layerMat, Node& layerCards)
    : mySide(side), mOp(isOpponent) {
    const Layout& layout = layoutOf(mOp);
    // The layout gives the slot's centre but the clip is placed by its corner: 272, 224 becomes
    // 224, 160.
    mcSlot = layerMat.add<Clip>("mcCardSlot", layout.slot.x - Game_CardMC::CARD_WIDTH_HALF,
                                layout.slot.y - Game_CardMC::CARD_HEIGHT_HALF);
    myField = layerMat.add<Node>();
    myRole = layerMat.add<Node>();

    std::vector<int> deck;
    // The hand's order is kept, because the duel's slot numbers are used to look up cards in this
    // row.
    for (const Game_Card& card : side.hand)
        deck.push_back(card.invID);
    wDeck = layerCards.add<Window_Card_Deck>(deck, layout.row, mOp);
    wDeck->animStart(!mOp);
}

Game_CardMC* Card_Seat::sacrificed() const {
    return mySide.sacrificed == Card_Duel::NO_SLOT ? nullptr : &wDeck->getCardMC(mySide.sacrificed);
}

void Card_Seat::markSlot() {
    if (mOp)
        mcSlot->gotoAndStop(mySide.attacks ? "atkop" : "defop");
    else
        mcSlot->gotoAndPlay(mySide.attacks ? "atk" : "def");
}

void Card_Seat::showRole() {
    // Removes the last round's picture, which would otherwise stay beneath the new one.
    myRole->removeAllChildren();
    myRole->add<Picture>(mySide.attacks ? "cardAtkBig" : "cardDefBig")->setScale(1.5);
    slideIn(*myRole, layoutOf(mOp).role, mOp);
}

void Card_Seat::showField(bool afterSacrifice) {
    myField->removeAllChildren();
    myField->add<Picture>("card-field");
    myField->add<Picture>(Card_Element::of(mySide.field).icon)->setScale(2);
    myField->add<Window_Text>("x2", DOUBLING_TEXT.x, DOUBLING_TEXT.y, Window_Text::DOUBLE);
    slideIn(*myField, layoutOf(mOp).field, mOp || afterSacrifice);
}

void Card_Seat::layPlayed() const {
    played().animMove(layoutOf(mOp).slot);
}

void Card_Seat::laySacrifice() const {
    // Needs a sacrifice in this round, since sacrificed() is null without one.
    sacrificed()->animMove(layoutOf(mOp).sacrifice);
}

void Card_Seat::strike(Node& layerEffects) const {
    played().animAtk(mOp);
    const Card_Element& element = Card_Element::of(mySide.playedCard().ele);
    const Card_Element::Effect effect = mySide.doubled() ? element.doubled : element.plain;
    // The target is the other side's slot, so the player's strike lands at 528, 224.
    const Point target = layoutOf(!mOp).slot;
    layerEffects.add<Clip>(effect.clip, target.x, target.y)->setScale(effect.scale);
}
