/*
 * Plays a script from the named file, or from standard input without one, and passes playScript a
 * name for the source.
 */
#include "playtest/Script.h"
#include "playtest/Registry.h"

#include <fstream>
#include <iostream>

namespace {

const Verb script("script [FILE]", [](Rig& rig, const Arguments& args) {
    if (args.empty()) {
        playScript(rig, std::cin, "input");
        return;
    }
    std::ifstream file(args.word(0));
    if (!file)
        throw PlaytestFailure("cannot read " + args.word(0));
    playScript(rig, file, args.word(0));
});

} // namespace
