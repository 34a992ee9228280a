/*
 * Hands the four paths of the command line to bake() and turns its report into messages and an
 * exit status: 2 for a wrong number of arguments, 1 for problems or an exception, 0 otherwise.
 */
#include "bake/Bake.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: bake ASSETS LIBRARY CACHE FONT\nORVANTA_BAKE_CACHE, when set, takes the place of CACHE.\n",
                   stderr);
        return 2;
    }
    // Set but empty counts as unset: argv[3] is the cache then.
    const char* sharedCache = std::getenv("ORVANTA_BAKE_CACHE");
    try {
        const BakeReport report = bake({.assets = argv[1],
                                        .library = argv[2],
                                        .cache = sharedCache && *sharedCache ? sharedCache : argv[3],
                                        .font = argv[4]});
        for (const std::string& problem : report.problems)
            std::fprintf(stderr, "%s/%s\n", argv[1], problem.c_str());
        if (!report.made.empty())
            std::printf("Made %zu of the game's pictures, sounds and other files anew\n", report.made.size());
        return report.problems.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: %s\n", error.what());
        return 1;
    }
}
