#include "playtest/Rig.h"
#include "playtest/verbs/gallery/ContactSheet.h"
#include "runtime/display/Clip.h"

#include <regex>

namespace {

using Shot = ContactSheet::Shot;

std::regex patternOf(const std::string& text) {
    try {
        return std::regex(text);
    } catch (const std::regex_error&) {
        throw PlaytestFailure("not a regular expression: " + text);
    }
}

/// A figure's parts are left out unless the pattern asks for them with a slash.
std::set<std::string> matchingNames(const std::string& text) {
    const std::regex pattern = patternOf(text);
    const bool wantsParts = text.find('/') != std::string::npos;
    std::set<std::string> names;
    for (const Library::Kind kind : {Library::Kind::Picture, Library::Kind::Clip})
        for (const std::string& name : library().names(kind))
            if ((wantsParts || name.find('/') == std::string::npos) && std::regex_search(name, pattern))
                names.insert(name);
    return names;
}

/// A clip of one frame lasts as long as the clips within it.
int lengthOf(const ClipAsset* clip) {
    int length = clip ? clip->frameCount : 1;
    if (clip && length == 1)
        for (const LayerAsset& layer : clip->layers)
            if (layer.kind == LayerAsset::Kind::Clip)
                length = std::max(length, lengthOf(library().clip(layer.shows)));
    return length;
}

/// The frames to show, with their captions: some spread evenly, and in a strip those that have a label.
std::map<int, std::string> framesToShow(const ClipAsset* clip, int count) {
    const int length = lengthOf(clip);
    std::map<int, std::string> frames;
    for (int i = 0; i < count; ++i) {
        const int frame = 1 + (2 * i + 1) * length / (2 * count);
        frames[frame] = length > 1 && count > 1 ? std::to_string(frame) : "";
    }
    if (clip && count > 1)
        for (const FrameLabel& label : clip->labels)
            frames[label.frame] = label.name;
    return frames;
}

/// Leads the clip through every frame, past its own stops, while the clips within it run by themselves.
std::vector<Shot> film(Rig& rig, const std::string& name, int count) {
    const auto clip = make<Clip>(name);
    std::vector<Shot> shots;
    int reached = 0;
    for (const auto& [frame, caption] : framesToShow(library().clip(name), count)) {
        while (reached < frame) {
            clip->stop();
            rig.wait(reached > 0 ? 1 : 0);
            clip->gotoAndStop(++reached);
        }
        clip->draw(shots.emplace_back(Shot{.caption = caption}).drawn, {});
    }
    clip->retire();
    return shots;
}

const Verb gallery("gallery REGEX FILE.png [--frames N]", [](Rig& rig, Arguments args) {
    const int frames = std::clamp(Arguments{args.takeOption("frames", "8")}.number(0), 1, 1000);
    const std::string path = args.word(1);
    const std::set<std::string> names = matchingNames(args.word(0));
    if (names.empty())
        throw PlaytestFailure("no picture or clip matches " + args.word(0));
    ContactSheet sheet;
    for (const std::string& name : names)
        sheet.add(name, film(rig, name, frames));
    sheet.save(path);
});

} // namespace
