#pragma once

#include "bake/Sources.h"
#include "bake/art/Figure.h"
#include "runtime/library/Assets.h"

/// The clips of clips/, and those of the figures that have a motion. They are quick to build, so none is cached.
std::vector<ClipAsset> bakeClips(const Sources& sources, const Figures& figures, Problems& problems);
