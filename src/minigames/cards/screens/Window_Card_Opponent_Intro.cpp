/*
 * Slides two portraits in from opposite sides, lets them drift for two seconds, then slides them
 * out while the versus clip fades. The stages are chained, each starting when the one before has
 * ended, and the last dispatches CUTSCENE_FINISH.
 */
#include "minigames/cards/screens/Window_Card_Opponent_Intro.h"

#include "runtime/display/Clip.h"
#include "runtime/display/Picture.h"
#include "ui/Game_Event.h"

namespace {
// Both start just off the screen.
constexpr Point PLAYER = {-128, 160};
constexpr Point OPPONENT = {800, 160};
constexpr double FACE_SIZE = 64;
constexpr double ENTRANCE = 256;
constexpr double DRIFT = 1;
constexpr double SLIDE_SECONDS = 0.25;
constexpr double HOLD_SECONDS = 2;
} // namespace

Window_Card_Opponent_Intro::Window_Card_Opponent_Intro(std::string_view portrait)
    : mcVS(add<Clip>("mcCardVS")), myPlayer(add<Node>()), myOpponent(add<Picture>(portrait, OPPONENT.x, OPPONENT.y)) {
    // Mirroring flips the picture about its origin, so the offset of FACE_SIZE brings it back over
    // 0 to 64 of its parent.
    myPlayer->add<Picture>("port64D", FACE_SIZE, 0)->scaleX = -1; // turned to face the opponent
    myPlayer->moveTo(PLAYER);
    myPlayer->setScale(2);
    myOpponent->setScale(2);
    closeIn(ENTRANCE, SLIDE_SECONDS, Ease::RegularOut).then([this] {
        closeIn(DRIFT, HOLD_SECONDS).then([this] { leave(); });
    });
}

Tween Window_Card_Opponent_Intro::closeIn(double distance, double seconds, Ease ease) {
    tween(*myOpponent, &Node::x, myOpponent->x, myOpponent->x - distance, seconds, ease);
    // Both tweens last equally long, so the player's alone can stand for the pair.
    return tween(*myPlayer, &Node::x, myPlayer->x, myPlayer->x + distance, seconds, ease);
}

void Window_Card_Opponent_Intro::leave() {
    tween(*mcVS, &Node::alpha, 1, 0, SLIDE_SECONDS);
    // This undoes both earlier moves: the player goes from -128 to 128, then 129, and back to
    // -128.
    closeIn(-ENTRANCE - DRIFT, SLIDE_SECONDS).then([this] { dispatch(Game_Event(Game_Event::CUTSCENE_FINISH)); });
}
