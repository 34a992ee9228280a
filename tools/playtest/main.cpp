/*
 * Runs one verb from the command line on a fresh rig, and turns any exception into a message and a
 * failing exit code.
 */
#include "playtest/OwnWindows.h"
#include "playtest/Rig.h"

#include <cstdio>

namespace {

void reportMissing(const Rig& rig) {
    for (const std::string& name : rig.missingAssets())
        std::fprintf(stderr, "missing: %s\n", name.c_str());
}

void run(Arguments args) {
    Rig::Settings settings;
    settings.seed = Arguments{args.takeOption("seed", "1")}.number(0);
    settings.saves = args.takeOption("saves");
    // Looked up before the rig is made, from what remains once the options are taken.
    const auto& verb = Verb::named(args.empty() ? "" : args.front());

    Rig rig(settings);
    try {
        verb(rig, args.rest(1));
    } catch (const std::exception&) {
        // Reported on failure too, before the exception goes on to main.
        reportMissing(rig);
        throw;
    }
    reportMissing(rig);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == BARE_WINDOW)
        return showBareWindow();
    try {
        run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
