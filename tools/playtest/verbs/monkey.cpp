/*
 * Runs a Monkey for a number of frames and prints the classes it met. The verb enters the game by
 * itself first, while the opener starts from the present state.
 */
#include "playtest/Monkey.h"
#include "playtest/Script.h"

#include <cstdio>

namespace {

void playAndReport(Rig& rig, Monkey& monkey, int frames) {
    monkey.play(frames);
    std::printf("met by frame %ld:", rig.frames());
    for (const std::string& name : monkey.classesMet())
        std::printf(" %s", name.c_str());
    std::puts("");
}

const Verb verb("monkey --frames N", [](Rig& rig, Arguments args) {
    const int frames = Arguments{args.takeOption("frames")}.number(0);
    Monkey monkey(rig);
    // Failures on entering and in play alike are described with the rig's state at hand.
    try {
        monkey.enterGame();
        playAndReport(rig, monkey, frames);
    } catch (const std::exception& failure) {
        throw PlaytestFailure(describeFailure(rig, failure));
    }
});

/// Lets it loose on whatever a script has put up.
const Opener opener("monkey FRAMES", [](Rig& rig, const Arguments& args) {
    Monkey monkey(rig);
    playAndReport(rig, monkey, args.number(0));
});

} // namespace
