#pragma once

#include "bake/clips/Value.h"
#include "runtime/library/Assets.h"

/// A clip's frames, labels and actions, and the reading of whatever names a frame.
class Timeline {
public:
    explicit Timeline(const Value& clip);

    /// A clip with no layers yet.
    const ClipAsset& clip() const { return myClip; }
    int frameCount() const { return myClip.frameCount; }

    /// The first and last frame of a layer's `frames`; all of them when it has none.
    std::pair<int, int> span(const Value* frames) const;

    /// Some of the frames as a clip with no layers, which stops and jumps among them as this one does.
    ClipAsset excerpt(int first, int last) const;

private:
    int frameOf(const std::string& numberOrLabel, const Value& where) const;
    void addActions(const Value& entry);
    std::vector<int> targets(const std::string& choices, const Value& where) const;

    ClipAsset myClip;
};
