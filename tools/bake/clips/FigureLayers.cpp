/*
 * Splits a figure's layer into one layer for each part, with the motions written for the parts
 * worked into that of the whole. Motions are read as patterns with keys, matched to a part by its
 * movesAs, and composed with the whole's pose about both pivots. A figure with nothing to move
 * passes through as a single layer.
 */
#include "bake/clips/FigureLayers.h"

#include "bake/Text.h"
#include "bake/clips/Keys.h"

namespace {

struct Motion {
    std::string pattern;
    Keys keys;
};

std::vector<Motion> readMotions(const Value* parts, int frameCount) {
    std::vector<Motion> motions;
    if (!parts)
        return motions;
    for (const Value& entry : parts->table()) {
        const Keys keys = parseKeys(&entry, 1, frameCount + 1);
        // One entry may name several patterns, which then share its keys.
        for (const std::string& pattern : Text::split(entry.key))
            motions.push_back({pattern, keys});
    }
    return motions;
}

/// A part's own name holds over a pattern, and a longer pattern over a shorter.
const Keys* keysFor(const std::string& part, const std::vector<Motion>& motions) {
    // The result points into `motions`, which must stay unchanged while the keys are in use. For a
    // part arm.left, arm.* holds over * in whatever order they are written.
    const Motion* best = nullptr;
    for (const Motion& motion : motions) {
        const std::string_view pattern = motion.pattern;
        if (pattern == part)
            return &motion.keys;
        const bool matches = pattern.ends_with('*') && part.starts_with(pattern.substr(0, pattern.size() - 1));
        if (matches && (!best || pattern.size() >= best->pattern.size()))
            best = &motion;
    }
    return best ? &best->keys : nullptr;
}

/// A part's pose about its own pivot, once the whole figure's is applied on top. A part that is turned within a
/// squashed figure would shear, which a pose cannot say: it is squashed along its own axes instead.
Pose compose(const Pose& whole, Point wholePivot, const Pose& part, Point pivot) {
    // With the whole's pivot at 0,0, a scale of 2 and a turn of 90, a part with its pivot at 10,0
    // and an x of 5 comes to 30,0 and is turned to 0,30. Its pose is then -10,30, as a pose counts
    // from the part's own pivot.
    const double x = (pivot.x + part.x - wholePivot.x) * whole.scaleX;
    const double y = (pivot.y + part.y - wholePivot.y) * whole.scaleY;
    const double turn = whole.rotation * std::numbers::pi / 180;
    // A mirror along one axis reverses the sense of a turn. Along both axes the product is
    // positive and the angle keeps its sign.
    const bool mirrored = whole.scaleX * whole.scaleY < 0;
    return {.x = x * std::cos(turn) - y * std::sin(turn) + wholePivot.x + whole.x - pivot.x,
            .y = x * std::sin(turn) + y * std::cos(turn) + wholePivot.y + whole.y - pivot.y,
            .scaleX = whole.scaleX * part.scaleX,
            .scaleY = whole.scaleY * part.scaleY,
            .rotation = whole.rotation + (mirrored ? -part.rotation : part.rotation),
            .alpha = whole.alpha * part.alpha,
            .tint = whole.tint + part.tint - whole.tint * part.tint,
            .reveal = whole.reveal * part.reveal};
}

Keys composeKeys(const LayerAsset& whole, Keys keys, Point pivot) {
    // Under a whole that keeps still, the composed pose is linear in the part's, so the part's own
    // frames and eases can stay.
    if (whole.keys.size() == 1) {
        for (Keyframe& key : keys)
            key.pose = compose(whole.keys.front().pose, whole.pivot, key.pose, pivot);
        return keys;
    }
    // Two motions with their own eases cannot be joined key by key, so the pose is worked out on
    // each frame and linear keys are fitted to the row.
    std::vector<Pose> poses;
    for (int frame = whole.firstFrame; frame <= whole.lastFrame; ++frame)
        poses.push_back(compose(poseAt(whole.keys, frame), whole.pivot, poseAt(keys, frame), pivot));
    return fitKeys(poses, whole.firstFrame, 1);
}

} // namespace

std::vector<LayerAsset> figureLayers(const LayerAsset& whole, const Figure* figure, const Value* parts,
                                     int frameCount) {
    const std::vector<Motion> motions = readMotions(parts, frameCount);
    const auto moves = [&](const Figure::Part& part) { return keysFor(part.movesAs, motions) != nullptr; };
    if (!figure || std::ranges::none_of(figure->parts, moves))
        return {whole};

    std::vector<LayerAsset> layers;
    for (const Figure::Part& part : figure->parts) {
        // A part without a motion keeps the pivot and keys of the whole, and so moves as the
        // undivided picture would.
        LayerAsset& layer = layers.emplace_back(whole);
        layer.shows += "/" + part.name;
        if (const Keys* keys = keysFor(part.movesAs, motions)) {
            layer.pivot = part.pivot;
            layer.keys = composeKeys(whole, *keys, part.pivot);
        }
    }
    return layers;
}
