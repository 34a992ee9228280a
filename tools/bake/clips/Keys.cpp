/*
 * Reads keys from text, finds the pose at a frame between them, and goes the other way from a row
 * of poses to few keys. One table of properties drives the reading, blending and comparing. Keys
 * stand in rising order of frames and there is at least one, which poseAt relies on. The ease on a
 * key shapes the way to it from the key before.
 */
#include "bake/clips/Keys.h"

#include "bake/Text.h"

namespace {

struct Property {
    std::string_view name;
    double Pose::*field;
    double tolerance; ///< what goes unnoticed
};

// A pose field without a row here cannot be written in a key, falls back to its default between
// two keys and goes unnoticed when keys are fitted.
constexpr Property PROPERTIES[] = {
    {"x", &Pose::x, 0.1},           {"y", &Pose::y, 0.1},
    {"sx", &Pose::scaleX, 0.003},   {"sy", &Pose::scaleY, 0.003},
    {"rot", &Pose::rotation, 0.25}, {"alpha", &Pose::alpha, 0.005},
    {"tint", &Pose::tint, 0.005},   {"reveal", &Pose::reveal, 0.002},
};

struct NamedEase {
    std::string_view name;
    Ease ease;
};

constexpr NamedEase EASES[] = {
    {"linear", Ease::None},
    {"in", Ease::RegularIn},
    {"out", Ease::RegularOut},
    {"inout", Ease::RegularInOut},
    {"strongin", Ease::StrongIn},
    {"strongout", Ease::StrongOut},
    {"stronginout", Ease::StrongInOut},
    {"back", Ease::BackOut},
    {"elastic", Ease::ElasticOut},
    {"bounce", Ease::BounceOut},
    {"step", Ease::Step},
};

Pose between(const Pose& from, const Pose& to, double share) {
    Pose pose;
    for (const Property& property : PROPERTIES)
        pose.*property.field = std::lerp(from.*property.field, to.*property.field, share);
    return pose;
}

bool isNear(const Pose& a, const Pose& b, double slack) {
    return std::ranges::all_of(PROPERTIES, [&](const Property& property) {
        return std::abs(a.*property.field - b.*property.field) <= property.tolerance * slack;
    });
}

/// Applies a `property=value` or the name of an ease.
void applyWord(const std::string& word, Keyframe& key, const Value& where) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) {
        const NamedEase* ease = std::ranges::find(EASES, word, &NamedEase::name);
        if (ease == std::end(EASES))
            where.fail("unknown ease " + Text::quoted(word));
        key.ease = ease->ease;
        return;
    }
    const std::string name = word.substr(0, equals);
    const std::optional<double> value = Text::number(word.substr(equals + 1));
    const Property* property = std::ranges::find(PROPERTIES, name, &Property::name);
    if (!value)
        where.fail(Text::quoted(word) + " does not give a number");
    // `scale` sets sx and sy at once and has no row in the table, so it is tested before the
    // result of the search.
    if (name == "scale")
        key.pose.scaleX = key.pose.scaleY = *value;
    else if (property != std::end(PROPERTIES))
        key.pose.*property->field = *value;
    else
        where.fail("unknown property " + Text::quoted(name));
}

} // namespace

Keys parseKeys(const Value* text, int first, int last) {
    Keys keys;
    for (const std::string& line : Text::split(text ? text->text() : "", ";\n")) {
        const std::vector<std::string> words = Text::split(line);
        if (words.empty())
            continue;
        const std::optional<double> stated = Text::number(words.front());
        // A key without a number falls on `first`, so a later key that lacks one fails the check
        // for rising frames.
        const double frame = stated.value_or(first);
        if (frame != std::floor(frame) || frame < first || frame > last)
            text->fail("the key at " + words.front() + " is not a whole number from " + std::to_string(first) + " to " +
                       std::to_string(last));
        if (!keys.empty() && frame <= keys.back().frame)
            text->fail("the key " + Text::quoted(line) + " needs a later frame than the one before");
        // A key takes over the pose before it, but not the ease. In "1 x=5; 10 y=20 out; 20
        // alpha=0" the last key still has x at 5 and y at 20, while "out" holds for the way to 10
        // alone.
        Keyframe key{static_cast<int>(frame), keys.empty() ? Pose{} : keys.back().pose};
        for (std::size_t i = stated ? 1 : 0; i < words.size(); ++i)
            applyWord(words[i], key, *text);
        keys.push_back(key);
    }
    return keys.empty() ? Keys{{first}} : keys;
}

Pose poseAt(const Keys& keys, double frame) {
    // Looks for a strictly later frame, so that `before` and `next` never share one and the
    // division below has no zero. Outside the keys the nearest pose holds.
    const auto next = std::ranges::find_if(keys, [&](const Keyframe& key) { return key.frame > frame; });
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? next->pose : keys.back().pose;
    const Keyframe& before = *std::prev(next);
    // With linear keys at 1 and 11 whose x is 0 and 50, frame 6 gives a share of 0.5 and an x of
    // 25.
    return between(before.pose, next->pose, eased(next->ease, (frame - before.frame) / (next->frame - before.frame)));
}

// Needs at least one pose; poses[i] belongs to frame firstFrame + i.
Keys fitKeys(const std::vector<Pose>& poses, int firstFrame, double slack) {
    const auto isStraight = [&](int from, int to) {
        for (int i = from + 1; i < to; ++i) {
            if (!isNear(poses[i], between(poses[from], poses[to], 1.0 * (i - from) / (to - from)), slack))
                return false;
        }
        return true;
    };
    const int last = static_cast<int>(poses.size()) - 1;
    Keys keys{{firstFrame, poses.front()}};
    // A run is stretched until a straight line no longer fits it. With x at 0, 1, 2, 3, 3, 3 from
    // frame 1 and a slack of 1, a line to the fifth pose would pass the second at 0.75, which is
    // 0.25 off, so the run ends at the fourth. The keys fall on 1, 4 and 6.
    for (int from = 0; from < last;) {
        int to = from + 1;
        while (to < last && isStraight(from, to + 1))
            ++to;
        keys.push_back({firstFrame + to, poses[to]});
        from = to;
    }
    return keys;
}
