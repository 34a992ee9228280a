/*
 * Keeps the rules and score of a card duel between the party's deck and an opponent's. A round
 * goes through startRound, play, sacrifice and creditRound, after which outcome tells whether the
 * duel is over. Both sides are the same Side type, and the opponent's choices come from mOp.
 */
#include "minigames/cards/Card_Duel.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "minigames/cards/DB_Card.h"
#include "runtime/Random.h"

namespace {

using Side = Card_Duel::Side;

// The element drawn leaves undrawn, so a side never draws the same one twice. With four to begin
// with, a duel has draws for four rounds.
void beginRound(Side& side, bool attacks) {
    side.attacks = attacks;
    side.played = side.sacrificed = Card_Duel::NO_SLOT;
    side.field = Random::pick(side.undrawn);
    std::erase(side.undrawn, side.field);
}

// The card is marked as used but stays in the hand, so slot numbers hold for the whole duel.
void playCard(Side& side, int slot) {
    side.hand.at(slot).useable = false;
    side.played = slot;
}

// The sacrificed card's element replaces the other side's field, not the side's own. NO_SLOT means
// that nothing is given up.
void sacrificeCard(Side& side, int slot, Side& victim) {
    if (slot == Card_Duel::NO_SLOT)
        return;
    side.hand.at(slot).useable = false;
    side.sacrificed = slot;
    victim.field = side.hand[slot].ele;
}

Card_Duel::Outcome compare(int players, int rivals) {
    if (players == rivals)
        return Card_Duel::TIE;
    return players > rivals ? Card_Duel::WIN : Card_Duel::LOSE;
}

} // namespace

// Keeps the deck's order, so a slot in the hand is also a place in the deck; takePrize relies on
// it.
Card_Duel::Side::Side(const std::vector<int>& deck)
    : undrawn{DB_Element::FIRE, DB_Element::WATER, DB_Element::WIND, DB_Element::EARTH} {
    for (const int id : deck)
        hand.push_back(DB_Card::getCard(id));
}

// The rival's hand is read from mOp, since opponent has been moved from; mOp must therefore be
// declared before myRival.
Card_Duel::Card_Duel(Game_Card_Opponent opponent)
    : mOp(std::move(opponent)), myPlayer(party().getDeck()), myRival(mOp.mDeck) {}

void Card_Duel::startRound() {
    ++mTurn;
    // Chance decides who attacks on turn 0, and from then on the sides take turns.
    const bool playerAttacks = mTurn == 0 ? Random::next() > 0.5 : !myPlayer.attacks;
    beginRound(myPlayer, playerAttacks);
    beginRound(myRival, !playerAttacks);
}

void Card_Duel::play(int slot) {
    playCard(myPlayer, slot);
    // The rival is told the player's role and field, but not the card just played.
    playCard(myRival, mOp.rndPick(myRival.hand, myPlayer.attacks, myPlayer.field));
}

void Card_Duel::sacrifice(int slot) {
    sacrificeCard(myPlayer, slot, myRival);
    sacrificeCard(myRival, mOp.rndEle(myRival.hand, myPlayer.attacks, myPlayer.field, mTurn), myPlayer);
}

Card_Duel::Outcome Card_Duel::roundOutcome() const {
    return compare(myPlayer.value(), myRival.value());
}

// A tie gives a point to both sides. It must follow the sacrifices, since the values are compared
// as they stand now.
void Card_Duel::creditRound() {
    const Outcome result = roundOutcome();
    if (result != LOSE)
        ++myPlayer.score;
    if (result != WIN)
        ++myRival.score;
}

Card_Duel::Outcome Card_Duel::outcome() const {
    // Both sides can get there in the same round through a tie, and the duel then ends as a TIE.
    // NONE means that it goes on.
    const bool decided = myPlayer.score == POINTS_TO_WIN || myRival.score == POINTS_TO_WIN;
    return decided ? compare(myPlayer.score, myRival.score) : NONE;
}

void Card_Duel::takePrize(int slot) const {
    party().addInventory({mOp.mDeck.at(slot), 1});
}

int Card_Duel::forfeitCard() {
    const int slot = Random::below(DB_Card::NUM_CARDS);
    party().insertDeck(DB_Card::NO_CARD, slot);
    return slot;
}
