/*
 * Keeps two frame counts, one since the scene began and one since its controls or texts last
 * changed, and throws when either passes its limit.
 */
#include "playtest/DeadEndWatch.h"

#include "playtest/Controls.h"

#include <algorithm>

void DeadEndWatch::look() {
    if (Node* scene = myRig.scene<Node>(); scene != myScene.get()) {
        myScene = scene;
        myRead.clear();
        mySceneBegan = myLastChange = myRig.frames();
    }
    if (controlsChanged())
        myLastChange = myRig.frames();
    // Asked separately from controlsChanged(), since each call also renews its own record.
    if (readSomethingNew())
        myLastChange = myRig.frames();

    if (myRig.frames() - myLastChange > LONGEST_STANDSTILL)
        throw PlaytestFailure("a dead end: nothing on this screen leads anywhere");
    if (framesInScene() > LONGEST_SCENE)
        throw PlaytestFailure("a dead end: nothing leads out of this scene");
}

bool DeadEndWatch::controlsChanged() {
    const std::vector<Node*> controls = controlsIn(Game_System::scene());
    const auto before = std::exchange(myControls, {controls.begin(), controls.end()});
    return !std::ranges::equal(controls, before, {}, {}, &Weak<Node>::get);
}

bool DeadEndWatch::readSomethingNew() {
    // Only text not yet seen in this scene counts, so two alternating messages soon stop being
    // news.
    const std::size_t before = myRead.size();
    for (Rig::VisibleText& shown : myRig.texts())
        myRead.insert(std::move(shown.text));
    return myRead.size() > before;
}
