/*
 * Joins a gem board to a defence lane. A score event from the board is turned into points, which
 * go both to the displayed total and, as an attack, to the lane. The lane's outcome event puts up
 * a banner, pauses the board's game and is sent on from the scene three seconds later. Beside
 * that, a one-second timer runs the cooldown of the reset button.
 */
#include "minigames/match/screens/Scene_Match.h"

#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Button_Icon.h"

namespace {
constexpr double LANE_LEFT = 480;
constexpr Point SCORE_TEXT = {640, 8};
// A stage's EXIT hangs over the top of the lane from x 640, so there the score keeps to the lane's other corner.
// The other modes, which no stage plays, have BOOM! or the board's counter in that corner.
constexpr Point SCORE_CLEAR_OF_EXIT = {LANE_LEFT + 8, 8};
constexpr Point RESET_BUTTON = {LANE_LEFT, 384};
constexpr int RESET_COOLDOWN = 5;
constexpr double BANNER_MS = 3000;
} // namespace

Scene_Match::Scene_Match(int level, DB_Match::Mode mode, DB_Match::Difficulty difficulty) {
    Game_System::playIntroMusic("musMiniGameIntro", "musMiniGame");
    add<Picture>("mcMatchBG");
    add<Picture>(DB_Match::getBackground(level), LANE_LEFT, 0);
    const Point scoreAt = mode == DB_Match::MODE_CLASSIC ? SCORE_CLEAR_OF_EXIT : SCORE_TEXT;
    txtScore = add<Window_Text>("SCORE: 0", scoreAt.x, scoreAt.y);

    gMatch = add<Match_Board>(mode);
    listen(*gMatch, Game_Event::MATCH_SCORE, [this](const Game_Event& e) { score(e.value()); });

    gDefense = add<Match_Lane>(level, difficulty);
    listen(*gDefense, Game_Event::MATCH_WIN, [this] { finish("mcVictoryLogo", Game_Event::MATCH_WIN); });
    listen(*gDefense, Game_Event::MATCH_LOSE, [this] { finish("mcDefeatLogo", Game_Event::MATCH_LOSE); });

    bReset = add<Window_Button_Icon>("iconcskip", RESET_BUTTON.x, RESET_BUTTON.y);
    listen(*bReset, Pointer::Click, [this] { reset(); });
    every(1000, [this] { coolDown(); });

    if (mode == DB_Match::MODE_TRIGGER)
        listen(*add<Window_Button>("BOOM!", LANE_LEFT, 0), Pointer::Click, [this] { gMatch->game().removeMatches(); });
}

void Scene_Match::score(int gems) {
    const int points = DB_Match::getPoints(gems);
    myScore += points;
    txtScore->setText("SCORE: " + std::to_string(myScore));
    gDefense->attack(points);
}

// The button follows the count as it was before this tick lowers it. From the initial 10, ten
// ticks bring the count to 0 and the eleventh enables the button.
void Scene_Match::coolDown() {
    bReset->turnEnabled(resetCD == 0);
    resetCD = std::max(resetCD - 1, 0);
}

void Scene_Match::reset() {
    // The button is disabled only at the next tick, so a second click can arrive before that; the
    // count turns it away.
    if (resetCD > 0)
        return;
    gMatch->game().resetBoard();
    resetCD = RESET_COOLDOWN;
}

void Scene_Match::finish(std::string_view banner, const Game_Event::Type& result) {
    add<Clip>(banner);
    gMatch->game().runPause(true);
    // The result is captured by reference, so the caller must pass one that lives longer than the
    // banner.
    after(BANNER_MS, [this, &result] { dispatch(Game_Event(result)); });
}
