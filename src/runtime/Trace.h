#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

/// A note for developers. It goes to standard error when ORVANTA_TRACE is set, and never to the player.
inline void trace(std::string_view line) {
    static const bool wanted = std::getenv("ORVANTA_TRACE") != nullptr;
    if (wanted)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
