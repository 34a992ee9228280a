#pragma once

#include "playtest/DeadEndWatch.h"

/// Plays at random: mostly clicks on things that listen, but also misses, holds, drags, types and goes back. Its dice
/// are its own, seeded as the rig is. When it has quit the game it starts it again.
class Monkey {
public:
    explicit Monkey(Rig& rig);

    /// Loads the autosave if there is a sound one, and else starts a new game. The title has to be up.
    void enterGame();
    /// Plays for at least so many frames. Throws PlaytestFailure at a dead end.
    void play(long frames);

    /// The names of the classes of node that it has seen on the display.
    const std::set<std::string>& classesMet() const { return myClassesMet; }

private:
    void act();
    void clickControl();
    void clickDrawn();
    void clickAnywhere() { myRig.click(pointIn(Stage::SCREEN)); }
    void clickInOneFrame();
    void hold();
    void roam();
    void drag();
    void type();
    void goBack();
    void lookAway();
    void rest() { myRig.wait(1 + below(FRAMES_PER_SECOND)); }

    /// Where a click would reach some control; anywhere when none can be reached.
    Point pointOnControl();
    Point pointIn(const Rect& area);
    int below(std::size_t count) { return static_cast<int>(myDice.draw() * static_cast<double>(count)); }
    void noteClasses(const Node& node);

    Rig& myRig;
    SeededRandom myDice;
    DeadEndWatch myWatch{myRig};
    std::set<std::string> myClassesMet;
};
