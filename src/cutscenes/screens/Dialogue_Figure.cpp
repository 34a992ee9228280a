/*
 * Shows one picture on the stage and moves it by tweens. act() takes over a page's role, changes
 * the clip if need be, and starts the slide, fade and scaling, while leave() fades the figure out
 * and retires it. Both return at once, and the tweens run on afterwards.
 */
#include "cutscenes/screens/Dialogue_Figure.h"

#include "runtime/display/Picture.h"

namespace {

using Move = Screenplay::Move;

/// A portrait's origin is level with the top of the text box.
constexpr double PORTRAIT_Y = 322;
constexpr double SLIDE = 32;
constexpr double SLIDE_SECONDS = 0.75;
constexpr double FADE_SECONDS = 1;

/// How far a move travels to the right.
double travel(Move move) {
    if (move == Move::InL || move == Move::OutL || move == Move::SlideL)
        return -SLIDE;
    return move == Move::InR || move == Move::OutR || move == Move::SlideR ? SLIDE : 0;
}

} // namespace

Dialogue_Figure::Dialogue_Figure(const Screenplay::Figure& figure) : myRole(figure) {
    moveTo(figure.x, figure.side == Screenplay::NONE ? 0 : PORTRAIT_Y);
    setScale(figure.scale);
    dress();
}

void Dialogue_Figure::act(const Screenplay::Figure& figure) {
    // Compared before myRole is overwritten, since afterwards the two would always be equal.
    const bool staysPut = figure.x == myRole.x;
    myRole = figure;
    dress();

    const bool enters = figure.move == Move::InL || figure.move == Move::InR || figure.move == Move::InN;
    if (enters)
        ease(&Node::alpha, 0, 1, FADE_SECONDS);
    // The figure starts short of its place and slides into it: InR at x 400 begins at 368. Without
    // an entrance, a changed x slides from wherever the figure now stands, and an unchanged x with
    // no move starts no slide.
    if (enters || (staysPut && figure.move != Move::None))
        ease(&Node::x, figure.x - travel(figure.move), figure.x, SLIDE_SECONDS);
    else if (!staysPut)
        ease(&Node::x, x, figure.x, SLIDE_SECONDS);
    ease(&Node::scaleX, scaleX, figure.scale, SLIDE_SECONDS);
    ease(&Node::scaleY, scaleY, figure.scale, SLIDE_SECONDS);
}

void Dialogue_Figure::leave(Move move) {
    ease(&Node::x, x, x + travel(move), SLIDE_SECONDS);
    // Retiring hangs on the fade because that lasts longer than the drift, 1 second against 0.75.
    tween(*this, &Node::alpha, alpha, 0, FADE_SECONDS, Ease::StrongOut).then([this] { retire(); });
}

void Dialogue_Figure::dress() {
    const std::string expression = myRole.picture + "-" + myRole.mood;
    // A mood without a picture of its own falls back to the plain one, as from "lina-angry" to
    // "lina".
    const std::string& wanted = Picture::exists(expression) ? expression : myRole.picture;
    // A clip that already shows the wanted picture is kept and not started afresh.
    if (!mcBody || mcBody->name() != wanted) {
        removeAllChildren();
        mcBody = add<Clip>(wanted);
    }
    // Portraits are drawn facing left.
    mcBody->scaleX = myRole.facesRight ? -1 : 1;
}

void Dialogue_Figure::ease(double Node::*property, double from, double to, double seconds) {
    tween(*this, property, from, to, seconds, Ease::StrongOut);
}
