#include "playtest/Monkey.h"

#include "core/saves/Save_Slot.h"
#include "playtest/Adventurer.h"
#include "playtest/Controls.h"

#include <cmath>
#include <typeinfo>

namespace {

constexpr int LONGEST_PAUSE = 6;
constexpr int LONGEST_HOLD = 2 * FRAMES_PER_SECOND;
constexpr int TRIES_PER_CONTROL = 2;
/// It quits only a scene this young, or quitting would be its way out of a dead end.
constexpr int LATEST_QUIT = 5 * FRAMES_PER_SECOND;
/// A drag may end beyond the window.
constexpr Rect DESK = {-50, -50, 900, 548};

constexpr const char* words[] = {"a",   "Ember", " ",    "0",    "-7",
                                 "{d}", "%s%n",  "\"\\", "é漢😀", "WWWWWWWWWWWWWWWWWWWWWWWW"};

/// The compiler's name for a class begins with its length.
std::string classOf(const Node& node) {
    const std::string name = typeid(node).name();
    return name.substr(name.find_first_not_of("0123456789"));
}

/// Whether a press there goes to something that fills the screen, as a dungeon's floor or a ski slope does.
bool isSteeredAt(Point point) {
    for (const Node* node = stage().hit(point); node; node = node->parent())
        if (node->isHeard(Pointer::Press))
            return node->boundsIn(stage()).encloses(Stage::SCREEN);
    return false;
}

} // namespace

Monkey::Monkey(Rig& rig) : myRig(rig), myDice(~static_cast<std::uint64_t>(rig.settings().seed + rig.frames())) {}

void Monkey::enterGame() {
    if (Save_Slot(Save_Slot::AUTOSAVE).getState() == Save_Slot::State::Good)
        Adventurer(myRig).loadAutosave();
    else
        Adventurer(myRig).clickOnTitle("NEW GAME");
}

void Monkey::play(long frames) {
    long nextLook = 0;
    for (const long end = myRig.frames() + frames; myRig.frames() < end;) {
        act();
        myRig.wait(below(LONGEST_PAUSE));
        if (myRig.frames() >= nextLook) {
            nextLook = myRig.frames() + FRAMES_PER_SECOND;
            myWatch.look();
            noteClasses(stage());
        }
    }
}

void Monkey::act() {
    struct Habit {
        int percent;
        void (Monkey::*action)();
    };
    constexpr Habit habits[] = {
        {60, &Monkey::clickControl}, {8, &Monkey::clickDrawn},
        {5, &Monkey::clickAnywhere}, {4, &Monkey::clickInOneFrame},
        {8, &Monkey::hold},          {6, &Monkey::drag},
        {4, &Monkey::type},          {1, &Monkey::goBack},
        {1, &Monkey::lookAway},      {3, &Monkey::rest},
    };
    if (isSteeredAt(Stage::SCREEN.centre()) && below(10) < 8)
        return roam();
    int roll = below(100);
    for (const Habit& habit : habits)
        if ((roll -= habit.percent) < 0)
            return (this->*habit.action)();
}

void Monkey::clickControl() {
    myRig.click(pointOnControl());
}

/// This finds what listens among a clip's own layers too.
void Monkey::clickDrawn() {
    const std::vector<DrawCommand>& drawn = myRig.screen().commands();
    if (!drawn.empty())
        myRig.click(drawn[below(drawn.size())].extent().centre());
}

/// As on a machine that has stalled: a double click, or two clicks, arrive together.
void Monkey::clickInOneFrame() {
    const Point first = pointOnControl();
    for (const Point at : {first, below(2) == 0 ? first : pointOnControl()})
        for (const Input::Kind kind : {Input::Kind::Press, Input::Kind::Release})
            myRig.runtime().post({kind, at});
    myRig.wait();
}

void Monkey::hold() {
    myRig.press(pointIn(Stage::SCREEN));
    myRig.wait(below(LONGEST_HOLD));
    myRig.release();
}

/// Holds toward one of the sides, where a room has its ways out. Left to its habits it would never get past the menus.
/// The hold begins in the middle of the room and is dragged out, as a player does, since the side menu lies over the
/// way out to the east.
void Monkey::roam() {
    constexpr Rect middle = {256, 160, 224, 128};
    constexpr Rect sides[] = {{0, 160, 96, 128}, {640, 160, 96, 128}, {304, 0, 128, 64}, {304, 384, 128, 64}};
    myRig.press(pointIn(middle));
    myRig.move(pointIn(sides[below(std::size(sides))]));
    myRig.wait(below(LONGEST_HOLD));
    myRig.release();
}

/// Half of them are flicks, from one tile or card to its neighbour.
void Monkey::drag() {
    constexpr double FLICK = 64;
    constexpr int STEPS = 4;
    const Point from = pointOnControl();
    const Point to = pointIn(below(2) == 0 ? DESK : Rect{from.x - FLICK, from.y - FLICK, 2 * FLICK, 2 * FLICK});
    myRig.press(from);
    for (int step = 1; step <= STEPS; ++step)
        myRig.move({std::lerp(from.x, to.x, 1.0 * step / STEPS), std::lerp(from.y, to.y, 1.0 * step / STEPS)});
    myRig.release();
}

void Monkey::type() {
    for (int erased = stage().keyboardHolder() ? below(12) : below(2); erased > 0; --erased)
        myRig.erase();
    myRig.type(words[below(std::size(words))]);
}

void Monkey::goBack() {
    const bool quits = myWatch.framesInScene() < LATEST_QUIT && below(10) == 0;
    myRig.back();
    rest();
    myRig.click(quits ? "YES" : "NO");
    if (myRig.hasQuit) {
        myRig.restart();
        enterGame();
    }
}

/// To another window, and back some hours later.
void Monkey::lookAway() {
    constexpr int HOUR = 3'600'000;
    myRig.runtime().post({Input::Kind::Leave});
    myRig.wait();
    myRig.runtime().setForeground(false);
    myRig.calendar.date += below(12) * HOUR;
    myRig.runtime().setForeground(true);
}

Point Monkey::pointOnControl() {
    std::vector<Node*> controls = controlsIn(Game_System::scene());
    while (!controls.empty()) {
        std::swap(controls[below(controls.size())], controls.back());
        const Node& control = *controls.back();
        controls.pop_back();
        const Rect area = control.boundsIn(stage()).intersected(Stage::SCREEN);
        for (int tries = 0; tries < TRIES_PER_CONTROL && !area.empty(); ++tries) {
            const Point point = pointIn(area);
            if (const Node* hit = stage().hit(point); hit && control.contains(*hit))
                return point;
        }
    }
    return pointIn(Stage::SCREEN);
}

Point Monkey::pointIn(const Rect& area) {
    return {area.x + myDice.draw() * area.width, area.y + myDice.draw() * area.height};
}

void Monkey::noteClasses(const Node& node) {
    if (!node.visible)
        return;
    myClassesMet.insert(classOf(node));
    for (const Ref<Node>& child : node.children())
        noteClasses(*child);
}
