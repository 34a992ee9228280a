#pragma once

#include <SDL.h>

#include <memory>

template <auto release>
struct Releaser {
    void operator()(auto* owned) const { release(owned); }
};

/// Holds something that a C library has handed out, and hands it back with `release`.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
