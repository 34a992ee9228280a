#pragma once

#include "bake/audio/Signal.h"

/// Puts a sound in a room. `amount` runs from 0, none, to 1, a cavern; the sound grows by the room's tail.
void addReverb(Signal& signal, double amount);
