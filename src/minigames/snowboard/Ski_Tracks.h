#pragma once

#include "minigames/snowboard/Ski_Level.h"

/// Lays out track 1, 2 or 3. Any other number gives track 1.
Ski_Level buildSkiTrack(int track);
