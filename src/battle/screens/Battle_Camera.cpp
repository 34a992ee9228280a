/*
 * Moves the battlefield's layer in on fixed or given points, with a slide at the opening and at
 * victory. Close-ups go through zoom, which raises isZoom; looks at a target or a side then follow
 * without a roll, until reset lowers it and zooms out. Slides go through pan, which leaves isZoom
 * alone, so reset does not end them.
 */
#include "battle/screens/Battle_Camera.h"

#include "core/DB_Data.h"

namespace {

constexpr double UNIT_ZOOM = 1.75;
constexpr double SIDE_ZOOM = 1.25;
constexpr double PAN_ZOOM = 1.5;

constexpr Point OPENING_VIEW = {64, 192};
constexpr Point ENEMY_VIEW = {96, 192};
constexpr Point PARTY_VIEW = {720, 192};
constexpr Point VICTORY_VIEW = {688, 192};

} // namespace

void Battle_Camera::open(std::function<void()> reachedParty) {
    if (Game_System::opZoom == 0)
        return reachedParty();
    // The two slides run in turn, as both move x, and the zoom out waits for the second.
    pan(OPENING_VIEW, 32, 1).then([this, reachedParty = std::move(reachedParty)] {
        reachedParty();
        pan(PARTY_VIEW, -32, 1).then([this] { Game_System::zoomOut(this); });
    });
}

void Battle_Camera::lookAtCaster(Point caster) {
    if (DB_Data::roll(DB_Data::BAT_ZOOM))
        zoom(caster, UNIT_ZOOM);
}

void Battle_Camera::lookAtTarget(Point target) {
    if (isZoom || DB_Data::roll(DB_Data::BAT_ZOOM))
        zoom(target, UNIT_ZOOM);
}

void Battle_Camera::lookAtSide(Side side) {
    if (isZoom || DB_Data::roll(DB_Data::BAT_ZOOM))
        zoom(side == Side::Party ? PARTY_VIEW : ENEMY_VIEW, SIDE_ZOOM);
}

void Battle_Camera::lookAtVictors() {
    // Only the zoom of 1 slides over the victors; any other that is not 0 zooms only on the way in.
    if (Game_System::opZoom == 1)
        pan(VICTORY_VIEW, -48, 3);
}

void Battle_Camera::reset() {
    if (std::exchange(isZoom, false))
        Game_System::zoomOut(this);
}

void Battle_Camera::zoom(Point about, double scale) {
    isZoom = true;
    Game_System::zoomIn(about, scale, this);
}

Tween Battle_Camera::pan(Point about, double distance, double seconds) {
    // Zooms first, so that the slide starts from x as the zoom has left it.
    Game_System::zoomIn(about, PAN_ZOOM, this);
    return tween(*this, &Node::x, x, x + distance, seconds, Ease::RegularOut);
}
