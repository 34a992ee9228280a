#pragma once

#include "playtest/Rig.h"

/// Tells when a game that is being clicked at has no way on. Pictures do not count, since a stuck screen still moves.
class DeadEndWatch {
public:
    /// How long the controls may stay the same with nothing new to read. The longest film is far shorter.
    static constexpr int LONGEST_STANDSTILL = 180 * FRAMES_PER_SECOND;
    /// How long one scene may last, however lively: its windows may all work and its way out not.
    static constexpr int LONGEST_SCENE = 3600 * FRAMES_PER_SECOND;

    explicit DeadEndWatch(Rig& rig) : myRig(rig) {}

    /// To be called every second or so. Throws PlaytestFailure at a dead end.
    void look();
    long framesInScene() const { return myRig.frames() - mySceneBegan; }

private:
    bool controlsChanged();
    bool readSomethingNew();

    Rig& myRig;
    Weak<Node> myScene;
    std::vector<Weak<Node>> myControls;
    std::set<std::string> myRead; ///< in this scene
    long mySceneBegan = myRig.frames();
    long myLastChange = myRig.frames();
};
