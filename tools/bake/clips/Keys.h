#pragma once

#include "bake/clips/Value.h"
#include "runtime/library/Assets.h"

using Keys = std::vector<Keyframe>;

/// Reads keys whose frames lie from `first` to `last`. With no text, or an empty one, gives one plain key.
Keys parseKeys(const Value* text, int first, int last);

Pose poseAt(const Keys& keys, double frame);

/// Few linear keys that pass all but unnoticeably near a pose for each frame from `firstFrame` on. A `slack` above 1
/// allows that much more, for what is small and fast.
Keys fitKeys(const std::vector<Pose>& poses, int firstFrame, double slack);
