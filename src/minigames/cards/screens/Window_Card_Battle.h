#pragma once

#include "minigames/cards/Card_Duel.h"
#include "minigames/cards/screens/Card_Seat.h"
#include "minigames/cards/screens/Window_Card_Prize.h"
#include "ui/Window_Button.h"

#include <optional>

/// Stages a duel, from the versus splash to the prize. It cannot be left: at the end it dispatches CARD with the
/// Card_Duel::Outcome, and its owner removes it.
class Window_Card_Battle : public Node {
public:
    enum State { STATE_INTRO, STATE_START, STATE_PICK, STATE_ELE, STATE_BATTLE, STATE_VICTORY, STATE_PRIZE, STATE_END };

    explicit Window_Card_Battle(const Game_Card_Opponent& op);

    const Card_Duel& duel() const { return myDuel; }
    State state() const { return mState; }

private:
    void setUpTable();
    /// A state with a counter runs its steps as that falls, one a frame, and moves on at 0. The others wait for a
    /// click.
    void enter(State state, int counter = 0);
    void update();
    void runStep();
    void moveOn();

    void startRound();
    void clearSlots();
    void stepStart();
    void askForCard();
    void clickCard(int slot);
    void play(int slot);
    void sacrifice(int slot);
    void stepBattle();
    void stepOpponentSacrifice();
    void clash();
    void sweepLoser();
    void showScore();
    void announceOutcome();
    void stepPrize();
    void finish();

    /// Draws the eye to the value that the player's card uses this round.
    void selectValue(Game_CardMC& card, bool selected) const;
    void showBanner(std::string_view clip, std::string_view label);

    Card_Duel myDuel;
    State mState = STATE_INTRO;
    int wait = 0;

    Ref<Node> layerTable;
    Ref<Node> layerEffects;
    std::optional<Card_Seat> myPlayer;
    std::optional<Card_Seat> myRival;
    Ref<Window_Text> txtScore;
    Ref<Node> helpPlate;
    Ref<Window_Text> txtHelp;
    Ref<Window_Button> bSkip;
    Ref<Window_Card_Prize> wPrize;
};
