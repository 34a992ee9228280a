/*
 * Runs a duel on screen as a set of states with a countdown. On each frame update() either fires
 * the step whose value equals the counter and counts down, or at 0 lets moveOn() choose what
 * follows. A round goes through start, pick, sacrifice, battle and victory, and then leads to
 * another round or to the prize and the end. The duel decides and the seats show, often some steps
 * later, so a call to the duel must come before the seat calls that read its result.
 */
#include "minigames/cards/screens/Window_Card_Battle.h"

#include "core/Game_System.h"
#include "minigames/cards/screens/Window_Card_Opponent_Intro.h"
#include "runtime/display/Picture.h"
#include "ui/Game_Event.h"

namespace {

constexpr Point CENTRE = {400, 224};
constexpr Point PORTRAIT = {656, 48};
constexpr Rect SCORE = {336, 208, 128, 32};
constexpr Rect HELP = {32, 306, 128, 96};
constexpr Point SKIP_BUTTON = {640, 338};

// Each state's counter, and the values at which its steps come.
enum StartStep { WAIT_START = 120, ROUND_BANNER = 90, ROLES = 60, FIELDS = 30 };
// Steps fire from the highest value down, each when the counter equals it exactly. A value must
// lie above 0, because at 0 moveOn() runs instead.
enum BattleStep {
    WAIT_BATTLE = 300,
    THROW_OWN_SACRIFICE = 270,
    LAY_SACRIFICE = 240,
    FLIP_SACRIFICE = 210,
    APPLY_SACRIFICE = 180,
    FLIP_PLAYED = 150,
    CLASH = 90,
    SWEEP = 30,
};
enum VictoryStep { WAIT_VICTORY = 90, SHOW_SCORE = 60 };
enum PrizeStep { WAIT_PRIZE = 120, CLEAR_TABLE = 90, REVEAL = 40, FORFEIT = 10 };
constexpr int WAIT_END = 60;
/// A step about a sacrifice that nobody made gives back most of its pause.
constexpr int SKIPPED_FRAMES = 25;

void playFlick() {
    Game_System::playSound("sndPage");
}

} // namespace

Window_Card_Battle::Window_Card_Battle(const Game_Card_Opponent& op) : myDuel(op) {
    Game_System::playMusic("musCastle");
    Node& intro = *add<Window_Card_Opponent_Intro>(op.mPortrait);
    listen(intro, Game_Event::CUTSCENE_FINISH, [this, &intro] {
        intro.retire();
        // The table must stand before the first round, since enter() uses the Skip button and
        // clearSlots() uses both seats. Until the intro ends neither exists, which is why update()
        // is not registered earlier.
        setUpTable();
        onFrame(&Window_Card_Battle::update);
        startRound();
    });
}

void Window_Card_Battle::setUpTable() {
    layerTable = add<Node>();
    // Added after the table, so effects appear over the cards, and closed to the pointer, so that
    // clicks still reach them. As a layer of its own it also outlives the table.
    layerEffects = add<Node>();
    layerEffects->takesPointer = false;

    const auto layerMat = layerTable->add<Picture>("card-duel-mat");
    layerMat->add<Picture>(myDuel.opponent().mPortrait, PORTRAIT.x, PORTRAIT.y);
    txtScore = layerMat->add<Window_Text>("", SCORE, Window_Text::DOUBLECENTER);
    showScore();

    // The seats hold on to the duel's two sides, so they see each change there without being told.
    myPlayer.emplace(myDuel.player(), false, *layerMat, *layerTable);
    myRival.emplace(myDuel.rival(), true, *layerMat, *layerTable);
    listen(myPlayer->row(), Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { clickCard(e.value()); });

    bSkip = layerTable->add<Window_Button>("Skip", SKIP_BUTTON.x, SKIP_BUTTON.y);
    bSkip->visible = false;
    // Skipping is a sacrifice of no slot, so it takes the same path into the battle as a clicked
    // card.
    listen(*bSkip, Pointer::Click, [this] { sacrifice(Card_Duel::NO_SLOT); });

    // Over the rows, which its longest lines may touch.
    helpPlate = layerTable->add<Picture>("card-help-plate");
    helpPlate->visible = false;
    helpPlate->takesPointer = false;
    txtHelp = helpPlate->add<Window_Text>("", HELP);
    txtHelp->setWrap(true);
}

// Every change of state goes through here, which keeps the Skip button visible in STATE_ELE alone.
void Window_Card_Battle::enter(State state, int counter) {
    mState = state;
    wait = counter;
    bSkip->visible = state == STATE_ELE;
}

void Window_Card_Battle::update() {
    if (wait == 0) {
        moveOn();
        return;
    }
    runStep();
    --wait;
}

void Window_Card_Battle::runStep() {
    if (mState == STATE_START) {
        stepStart();
    } else if (mState == STATE_BATTLE) {
        stepBattle();
    } else if (mState == STATE_PRIZE) {
        stepPrize();
    } else if (mState == STATE_VICTORY && wait == SHOW_SCORE) {
        showScore();
        myPlayer->throwPlayed();
        myRival->throwPlayed();
    }
}

// States that wait for the player or for the prize have no case here, so a counter at 0 changes
// nothing until an event calls enter().
void Window_Card_Battle::moveOn() {
    switch (mState) {
    case STATE_START: askForCard(); break;
    case STATE_BATTLE:
        // The round is credited before STATE_VICTORY, so the score is up to date when it is shown
        // and when outcome() decides whether to go on.
        myDuel.creditRound();
        enter(STATE_VICTORY, WAIT_VICTORY);
        break;
    case STATE_VICTORY: myDuel.outcome() == Card_Duel::NONE ? startRound() : announceOutcome(); break;
    case STATE_END: finish(); break;
    default: break;
    }
}

void Window_Card_Battle::startRound() {
    enter(STATE_START, WAIT_START);
    myDuel.startRound();
    clearSlots();
}

void Window_Card_Battle::clearSlots() {
    myPlayer->clearSlot();
    myRival->clearSlot();
}

void Window_Card_Battle::stepStart() {
    if (wait == ROUND_BANNER) {
        // Rounds count from 0, so round 0 plays the label "r1".
        showBanner("mcCardRound", "r" + std::to_string(myDuel.round() + 1));
    } else if (wait == ROLES) {
        myPlayer->showRole();
        myRival->showRole();
    } else if (wait == FIELDS) {
        myPlayer->showField();
        myRival->showField();
    }
}

void Window_Card_Battle::askForCard() {
    enter(STATE_PICK);
    myPlayer->markSlot();
    myRival->markSlot();
    for (const auto& card : myPlayer->row().cards()) {
        selectValue(*card, true);
        // Shows in advance which cards would be doubled by the player's present field.
        card->bonusDmg(myDuel.player().field);
    }
    helpPlate->visible = true;
    txtHelp->setText(myDuel.player().attacks
                         ? "[Attack Phase]\nSelect an attacker card. Attack doubles if element matches."
                         : "[Defense Phase]\nSelect a defender card. Defense doubles if element matches.");
}

void Window_Card_Battle::clickCard(int slot) {
    // Clicks count only while a card is wanted. The same click plays a card in STATE_PICK and
    // gives one up in STATE_ELE.
    if ((mState != STATE_PICK && mState != STATE_ELE) || !myDuel.player().canUse(slot))
        return;
    playFlick();
    if (mState == STATE_PICK)
        play(slot);
    else
        sacrifice(slot);
}

void Window_Card_Battle::play(int slot) {
    enter(STATE_ELE);
    // The duel must know both played cards before the seats can lay them, as played() looks up the
    // slot there.
    myDuel.play(slot);
    myPlayer->layPlayed();
    myRival->layPlayed();
    for (const auto& card : myPlayer->row().cards()) {
        // The played card keeps its large value; the others now show their element, which is what
        // a sacrifice is chosen for.
        if (card == &myPlayer->played())
            continue;
        selectValue(*card, false);
        card->bonusDmg();
        card->selectEle(true);
    }
    txtHelp->setText("[Element Phase]\nSacrifice a card to change the enemy's element or skip the phase.");
}

void Window_Card_Battle::sacrifice(int slot) {
    // Leaving STATE_ELE at once makes clickCard() refuse further cards, so there is one sacrifice
    // at most.
    enter(STATE_BATTLE, WAIT_BATTLE);
    myDuel.sacrifice(slot);
    if (myPlayer->sacrificed()) {
        playFlick();
        myPlayer->laySacrifice();
        // The player's sacrifice changes the rival's field, and this is shown immediately. The
        // player's own field is redrawn only at APPLY_SACRIFICE, after the rival's card has been
        // turned.
        myRival->showField(true);
    }
    for (const auto& card : myPlayer->row().cards())
        card->selectEle(false);
    txtHelp->setText("[Battle Phase]\n");
}

void Window_Card_Battle::stepBattle() {
    switch (wait) {
    case THROW_OWN_SACRIFICE:
        if (myPlayer->sacrificed())
            myPlayer->throwSacrifice();
        else
            wait -= SKIPPED_FRAMES;
        break;
    case LAY_SACRIFICE:
    case FLIP_SACRIFICE:
    case APPLY_SACRIFICE: stepOpponentSacrifice(); break;
    case FLIP_PLAYED:
        playFlick();
        myRival->played().flipToFront();
        // The rival's doubling is shown only as his card turns, by which time any sacrifice of the
        // player's has changed his field.
        myRival->played().bonusDmg(myDuel.rival().field);
        myRival->played().selectAtk(myDuel.rival().attacks);
        break;
    case CLASH: clash(); break;
    case SWEEP: sweepLoser(); break;
    default: break;
    }
}

void Window_Card_Battle::stepOpponentSacrifice() {
    if (!myRival->sacrificed()) {
        // Must stay short of the next step, 30 lower. At 240 the counter drops to 215, and
        // update() takes one more, so 210 is still met five frames later. Taking 30 would land on
        // 209 and miss it.
        wait -= SKIPPED_FRAMES;
    } else if (wait == LAY_SACRIFICE) {
        myRival->laySacrifice();
    } else if (wait == FLIP_SACRIFICE) {
        playFlick();
        myRival->sacrificed()->flipToFront();
    } else {
        myPlayer->showField(true);
        // The new field can give or take the doubling: a fire card of 5 on a fire field shows 10,
        // and goes back to 5 when the field turns to water.
        myPlayer->played().bonusDmg(myDuel.player().field);
        myRival->throwSacrifice();
    }
}

void Window_Card_Battle::clash() {
    // Outcomes are seen from the player's side. In a tie both conditions hold and both cards
    // strike.
    if (myDuel.roundOutcome() != Card_Duel::LOSE)
        myPlayer->strike(*layerEffects);
    if (myDuel.roundOutcome() != Card_Duel::WIN)
        myRival->strike(*layerEffects);
}

void Window_Card_Battle::sweepLoser() {
    const auto judge = [](const Card_Seat& seat, bool won) {
        if (won)
            seat.played().add<Clip>("mcCardWin");
        else
            seat.throwPlayed();
    };
    // In a tie neither side has won, so both cards are thrown. A winner stays with its clip until
    // SHOW_SCORE.
    judge(*myPlayer, myDuel.roundOutcome() == Card_Duel::WIN);
    judge(*myRival, myDuel.roundOutcome() == Card_Duel::LOSE);
}

void Window_Card_Battle::showScore() {
    txtScore->setText(std::to_string(myDuel.player().score) + " - " + std::to_string(myDuel.rival().score));
}

void Window_Card_Battle::announceOutcome() {
    enter(STATE_PRIZE, WAIT_PRIZE);
    if (myDuel.outcome() == Card_Duel::TIE) {
        showBanner("mcCardGameScore", "tie");
        return;
    }
    const bool won = myDuel.outcome() == Card_Duel::WIN;
    showBanner("mcCardGameScore", won ? "win" : "lose");
    Game_System::playMusic(won ? "musVictoryIntro" : "Music_Defeat", true);
}

void Window_Card_Battle::stepPrize() {
    if (wait == CLEAR_TABLE) {
        layerTable->retire();
        // A tie has no prize, so wPrize is never made. Entering STATE_END here keeps the later
        // steps, which use it, from running.
        if (myDuel.outcome() == Card_Duel::TIE) {
            enter(STATE_END, WAIT_END);
            return;
        }
        wPrize = add<Window_Card_Prize>(myDuel);
        addChild(*layerEffects); // the banner is still up
        // The counter may run out first; it then rests at 0 until the prize reports that it is
        // settled.
        listen(*wPrize, Window_Card_Prize::Settled, [this] { enter(STATE_END, WAIT_END); });
    } else if (wait == REVEAL) {
        wPrize->reveal();
    } else if (wait == FORFEIT && myDuel.outcome() == Card_Duel::LOSE) {
        wPrize->forfeit();
    }
}

void Window_Card_Battle::finish() {
    // Stops the updates first, because with the counter at 0 in STATE_END the next one would call
    // finish() again and report the result twice.
    offFrame(&Window_Card_Battle::update);
    Game_System::playMusic("musTown");
    // Comes last, since the listener in Scene_Card retires this window.
    dispatch(Game_Event(Game_Event::CARD, myDuel.outcome()));
}

// Marks the attack or the defence by the player's role this round, so marking and unmarking within
// a round reach the same badge.
void Window_Card_Battle::selectValue(Game_CardMC& card, bool selected) const {
    if (myDuel.player().attacks)
        card.selectAtk(selected);
    else
        card.selectDef(selected);
}

void Window_Card_Battle::showBanner(std::string_view clip, std::string_view label) {
    layerEffects->add<Clip>(clip, CENTRE.x, CENTRE.y)->gotoAndPlay(label);
}
