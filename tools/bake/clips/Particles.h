#pragma once

#include "bake/clips/Value.h"
#include "runtime/library/Assets.h"

#include <cstdint>

/// A layer for each particle of a `particles` layer: a copy of `model`, born within its frames, with its flight as
/// keys. The same seed gives the same flights.
std::vector<LayerAsset> particleLayers(const Value& layer, const LayerAsset& model, int frameCount, std::uint64_t seed);
