#pragma once

#include "bake/audio/Recording.h"
#include "bake/audio/Tune.h"

/// Plays a tune on the instrument bank, in stereo, and gives it its ending. It is not yet levelled.
Recording perform(const Tune& tune, const std::string& file);
