/*
 * Plays the fishing game by watching its state and clicking by simple thresholds. The steps go in
 * order: `fishing` opens the spot, `fishing-hook` casts until a bite, and `fishing-land` reels.
 */
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "minigames/fishing/screens/Scene_Fishing.h"
#include "playtest/Rig.h"
#include "ui/Screens.h"

namespace {

const Game_Fishing& gameOn(Rig& rig) {
    return rig.require<Scene_Fishing>("a fishing spot").game();
}

const Opener spot("fishing SPOT", [](Rig&, const Arguments& args) {
    Game_System::sceneChange(*Screens::get().fishing(args.number(0)));
});

/// Makes long casts until a fish bites far out.
const Opener hook("fishing-hook", [](Rig& rig, const Arguments&) {
    const Game_Fishing& game = gameOn(rig);
    // A bite nearer than 50 does not count: at 30 the loop waits until that bite is over and casts
    // again.
    while (game.state() != Game_Fishing::S_BITE || game.distance() < 50) {
        if (game.state() == Game_Fishing::S_CAST && game.distance() >= 90)
            rig.click("CAST");
        else
            rig.wait();
    }
});

/// Keeps the line steady until the fight is over.
const Opener land("fishing-land", [](Rig& rig, const Arguments&) {
    const Game_Fishing& game = gameOn(rig);
    // Ends as soon as the bite does, whether the fish was landed or lost.
    while (game.state() == Game_Fishing::S_BITE) {
        if (game.linePower() < 48)
            rig.click("REEL");
        else
            rig.wait();
    }
});

const BusyMoment busy("fishing", [](Rig& rig) {
    rig.open("newgame");
    rig.open("fishing", {"5"});
    rig.open("fishing-hook");
    rig.open("fishing-land");
});

} // namespace
