#pragma once

#include "bake/art/Figure.h"
#include "bake/clips/Value.h"
#include "runtime/library/Assets.h"

/// The layers that show a figure's parts in place of `whole`, the layer of its one picture. Each part's keys are
/// worked into those of the whole, so that all stay in step with the clip wherever it jumps. When no part moves, or
/// the picture has no parts (`figure` is null), `whole` is all there is.
std::vector<LayerAsset> figureLayers(const LayerAsset& whole, const Figure* figure, const Value* parts, int frameCount);
