/*
 * Draws a run from its state after each step. show() moves the ground and the trail by the
 * distance covered, lets the sprite layer follow the units and then poses the rider. Some effects
 * compare the run with what the last call left behind, so the calls have to keep pace with the
 * steps.
 */
#include "minigames/snowboard/screens/Ski_Field.h"

#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"

#include <cmath>

namespace {
constexpr std::string_view POSES[] = {"norm", "left", "right", "jump"}; // by Ski_Hero::Anim
/// Where the board meets the snow, in the rider's box.
constexpr Point BOARD = {16, 26};
constexpr double TRAIL_WIDTH = 7;
constexpr Rgb TRAIL_COLOUR = 0xbfd2f2;
/// Below this speed the board throws up no snow, and a stop is no crash.
constexpr double BRISK = 5;
/// A coin that goes from further down than this was taken; the others have scrolled away.
constexpr double COIN_TAKEN_Y = 64;
} // namespace

Ski_Field::Sprite::Sprite(const Ski_Unit& unit) : Clip(unit.mc), myType(unit.type) {}

void Ski_Field::Sprite::show(const Ski_Unit& unit) {
    moveTo(unit.x, unit.y);
    const std::string_view facing = unit.facesLeft() ? "left" : "right";
    // Only a turn restarts the clip; doing so every frame would hold it at its start.
    if (myType == Ski_Unit::T_YETI && currentLabel() != facing)
        gotoAndPlay(facing);
}

void Ski_Field::Sprite::leave() {
    if (myType == Ski_Unit::T_COIN && y > COIN_TAKEN_Y)
        parent()->add<Clip>("ski-coin-taken", x, y);
    retire();
}

Ski_Field::Ski_Field(const Ski_Run& run)
    : myGround(add<Node>()), myTrail(add<Shape>()), myUnits(add<Sprite_Layer<Sprite>>()),
      mySpray(add<Clip>("ski-spray")), myRider(add<Clip>(run.hero().mc)), myJumper(add<Clip>("mcSkiHeroJump")) {
    x = OFFSET;
    takesPointer = false;
    // The second overlaps the first a little, so that no seam shows between two pixels.
    for (const double top : {0.0, Stage::SCREEN.height - 1})
        myGround->add<Picture>("snow-ground", -OFFSET, top);
    show(run);
}

void Ski_Field::show(const Ski_Run& run) {
    const double scrolled = run.distance() * 100;
    // The ground lies there twice, one copy below the other, so the offset wraps after one screen
    // height: 2.5 heights scrolled shift it up by half a height.
    myGround->y = -std::floor(std::fmod(scrolled, Stage::SCREEN.height));
    showTrail(run, scrolled);
    myUnits->follow(run.units());
    showRider(run);
}

void Ski_Field::showRider(const Ski_Run& run) {
    const Ski_Hero& hero = run.hero();
    myRider->moveTo(hero.x, hero.y);
    if (myRider->currentLabel() != POSES[hero.anim()])
        myRider->gotoAndPlay(POSES[hero.anim()]);

    const bool jumping = hero.anim() == Ski_Hero::ANIM_JUMP;
    // The flag still tells of the last call here, so the clip starts over once for each jump.
    if (jumping && !myJumper->visible)
        myJumper->gotoAndPlay(1);
    myJumper->visible = jumping;
    myJumper->moveTo(hero.x, hero.y - hero.lift());

    mySpray->visible = !jumping && !run.finished() && run.speed() > BRISK;
    mySpray->moveTo(myRider->position() + BOARD);
    // The run has already set its speed to 0 by now, so the speed at the last call decides. The
    // next call finds 0 there and adds no second crash.
    if (run.stopped() && mySpeedBefore > BRISK)
        add<Clip>("ski-crash", mySpray->x, mySpray->y);
    mySpeedBefore = run.speed();
}

void Ski_Field::showTrail(const Ski_Run& run, double scrolled) {
    const Ski_Hero& hero = run.hero();
    if (myTrailPoints.empty() || myTrailPoints.back().distance < scrolled)
        myTrailPoints.push_back({hero.x + BOARD.x, scrolled, !hero.isJump()});
    // A point cut at 500 lies 30 pixels above the board once 530 are scrolled.
    const auto place = [&](const TrailPoint& point) {
        return Point{point.x, hero.y + BOARD.y + point.distance - scrolled};
    };
    // The first point goes only when the second is off the top too, so the line between them still
    // reaches the edge.
    while (myTrailPoints.size() > 1 && place(myTrailPoints[1]).y < 0)
        myTrailPoints.erase(myTrailPoints.begin());

    myTrail->clear();
    // The flag at the end of each piece decides whether it is drawn, which leaves a gap for a
    // jump.
    for (std::size_t i = 1; i < myTrailPoints.size(); ++i)
        if (myTrailPoints[i].onSnow)
            myTrail->line(place(myTrailPoints[i - 1]), place(myTrailPoints[i]), TRAIL_WIDTH, TRAIL_COLOUR);
}
