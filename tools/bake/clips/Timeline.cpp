/*
 * Reads a clip's frame count, labels and actions, and turns whatever names a frame into its
 * number. The reading goes in that order because labels are checked against the count, and actions
 * may name labels. Labels and actions are kept sorted by frame, which span relies on to find where
 * a label's stretch ends. Frames count from 1 throughout.
 */
#include "bake/clips/Timeline.h"

#include "bake/Text.h"

#include <cmath>
#include <numeric>

namespace {

constexpr int MOST_FRAMES = 30000;

} // namespace

Timeline::Timeline(const Value& clip) : myClip{.name = clip.key} {
    if (const Value* frames = clip.find("frames"))
        myClip.frameCount = frames->whole(1, MOST_FRAMES);
    if (const Value* labels = clip.find("labels")) {
        for (const Value& label : labels->table())
            myClip.labels.push_back({label.key, label.whole(1, frameCount())});
        // Has to be done before the actions are read and a span is asked for. Being stable, it
        // keeps labels on the same frame in their written order.
        std::ranges::stable_sort(myClip.labels, {}, &FrameLabel::frame);
    }
    if (const Value* actions = clip.find("actions")) {
        for (const Value& entry : actions->table())
            addActions(entry);
        // Actions on the same frame keep the order in which they were written.
        std::ranges::stable_sort(myClip.actions, {}, &FrameAction::frame);
    }
}

int Timeline::frameOf(const std::string& numberOrLabel, const Value& where) const {
    // A number is tried first, so a label that reads as a number cannot be reached by its name.
    if (const std::optional<double> frame = Text::number(numberOrLabel)) {
        if (*frame != std::floor(*frame) || *frame < 1 || *frame > frameCount())
            where.fail("there is no frame " + numberOrLabel + " among " + std::to_string(frameCount()));
        return static_cast<int>(*frame);
    }
    const auto label = std::ranges::find(myClip.labels, numberOrLabel, &FrameLabel::name);
    if (label == myClip.labels.end())
        where.fail("unknown label " + Text::quoted(numberOrLabel));
    return label->frame;
}

std::pair<int, int> Timeline::span(const Value* frames) const {
    if (!frames)
        return {1, frameCount()};
    if (frames->kind == Value::Kind::List) {
        if (frames->items.size() != 2)
            frames->fail("'frames' takes [first, last], one frame or a label");
        const int first = frameOf(frames->items[0].text(), *frames);
        // A label here means its own frame, not the end of its stretch: with idle at 1 and run at
        // 11, ["idle", "run"] gives 1 to 11.
        const int last = frameOf(frames->items[1].text(), *frames);
        if (last < first)
            frames->fail("the last frame lies before the first");
        return {first, last};
    }
    const int first = frameOf(frames->text(), *frames);
    if (Text::number(frames->text()))
        return {first, first};
    // A lone label reaches to the frame before the next later label, or to the clip's end. With
    // idle at 1 and run at 11 in 30 frames, idle gives 1 to 10 and run 11 to 30. Labels that share
    // the frame are passed over.
    const auto next = std::ranges::upper_bound(myClip.labels, first, {}, &FrameLabel::frame);
    return {first, next == myClip.labels.end() ? frameCount() : next->frame - 1};
}

ClipAsset Timeline::excerpt(int first, int last) const {
    using enum FrameAction::Kind;
    const auto isWithin = [&](int frame) { return frame >= first && frame <= last; };
    ClipAsset excerpt{.name = myClip.name, .frameCount = last - first + 1};
    for (const FrameLabel& label : myClip.labels) {
        if (isWithin(label.frame))
            excerpt.labels.push_back({label.name, label.frame - first + 1});
    }
    // Copied, as the frames are shifted below while this timeline keeps its own.
    for (FrameAction action : myClip.actions) {
        // Sounds and removals stay with the outer clip, which still has its own actions. A jump is
        // dropped if even one of its targets lies outside; a stop has no targets and passes that
        // test.
        if (action.kind == Sound || action.kind == Remove || !isWithin(action.frame) ||
            !std::ranges::all_of(action.frames, isWithin))
            continue;
        // In an excerpt of 5 to 14, a jump on 14 back to 5 becomes one on 10 back to 1.
        action.frame -= first - 1;
        for (int& target : action.frames)
            target -= first - 1;
        excerpt.actions.push_back(std::move(action));
    }
    return excerpt;
}

std::vector<int> Timeline::targets(const std::string& choices, const Value& where) const {
    std::vector<int> frames;
    // As the whole choice, "any" is taken for this word before labels are looked at.
    if (choices == "any") {
        frames.resize(frameCount());
        std::iota(frames.begin(), frames.end(), 1);
        return frames;
    }
    for (const std::string& choice : Text::split(choices, "|"))
        frames.push_back(frameOf(choice, where));
    if (frames.empty())
        where.fail("a jump needs a target");
    return frames;
}

void Timeline::addActions(const Value& entry) {
    using enum FrameAction::Kind;
    // The key of an entry is the frame or label on which its actions happen.
    const int frame = frameOf(entry.key, entry);
    for (const std::string& action : Text::split(entry.text(), ";\n")) {
        const std::vector<std::string> words = Text::split(action);
        if (words.empty())
            continue;
        const std::string& verb = words.front();
        // The number of words is part of each test, so a known verb with too many or too few words
        // also ends in the failure below.
        if (words.size() == 1 && (verb == "stop" || verb == "remove"))
            myClip.actions.push_back({frame, verb == "stop" ? Stop : Remove});
        else if (words.size() == 2 && verb == "sound")
            myClip.actions.push_back({.frame = frame, .kind = Sound, .sound = words[1]});
        else if (words.size() == 2 && (verb == "jump" || verb == "hold"))
            myClip.actions.push_back({frame, verb == "jump" ? Jump : JumpStop, targets(words[1], entry)});
        else
            entry.fail("unknown action " + Text::quoted(action));
    }
}
