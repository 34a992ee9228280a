#pragma once

#include "runtime/Injected.h"
#include "runtime/Trace.h"
#include "runtime/library/Library.h"

#include <set>
#include <string>

/// The library that the game is running with.
inline const Library& library() {
    return Injected<const Library>::get();
}

/// The names that the game has asked the library for in vain. The game plays on; playtest reports them.
class MissingAssets {
public:
    static void note(std::string_view name) {
        if (Injected<MissingAssets>::get().myNames.emplace(name).second)
            trace("missing: " + std::string(name));
    }

    const std::set<std::string>& names() const { return myNames; }

private:
    std::set<std::string> myNames;
};
