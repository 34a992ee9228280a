/*
 * Lists the assets the library holds and the names that clips, files and tables refer to without
 * their being held, sorted by name. All lines gather in one set, which drops duplicates. Held
 * assets must go in first, because bare names are checked against that set.
 */
#include "core/DB_Data.h"
#include "playtest/Registry.h"
#include "runtime/library/MissingAssets.h"

#include <cstdio>
#include <tuple>

namespace {

struct Line {
    std::string name;
    std::string kind;
    bool present;

    // The name comes first, so all lines of one name stand together; addMissing relies on this.
    friend bool operator<(const Line& a, const Line& b) {
        return std::tie(a.name, a.kind, a.present) < std::tie(b.name, b.kind, b.present);
    }
};

void addHeld(std::set<Line>& lines) {
    using enum Library::Kind;
    for (const auto& [kind, word] : {std::pair{Picture, "picture"}, {Clip, "clip"}, {Sound, "sound"}, {File, "file"}})
        for (const std::string& name : library().names(kind))
            lines.insert({name, word, true});
}

// Here the kind is known, so a name held only as a sound but shown as a picture gets two lines:
// "sound ok" and "picture missing".
void addMissingFromClips(std::set<Line>& lines) {
    for (const std::string& name : library().names(Library::Kind::Clip)) {
        const ClipAsset& clip = *library().clip(name);
        for (const LayerAsset& layer : clip.layers)
            if (layer.kind == LayerAsset::Kind::Picture && !library().picture(layer.shows))
                lines.insert({layer.shows, "picture", false});
        for (const FrameAction& action : clip.actions)
            if (action.kind == FrameAction::Kind::Sound && !library().sound(action.sound))
                lines.insert({action.sound, "sound", false});
    }
}

/// Scripts and tables give bare names, which may be of any kind.
void addMissing(const std::vector<std::string>& names, std::set<Line>& lines) {
    for (const std::string& name : names) {
        // An empty kind with false sorts before any other line of that name, so the search lands
        // on the name's first line, whatever its kind, if there is one.
        const auto listed = lines.lower_bound({name, "", false});
        if (!name.empty() && (listed == lines.end() || listed->name != name))
            lines.insert({name, "asset", false});
    }
}

const Verb libraryVerb("library", [](Rig&, const Arguments&) {
    std::set<Line> lines;
    addHeld(lines);
    addMissingFromClips(lines);
    for (const std::string& name : library().names(Library::Kind::File))
        addMissing(library().file(name)->references, lines);
    // Some tables answer according to how far the party has come.
    DB_Data::runInit();
    for (const auto& [table, entry] : TableAssets::all())
        addMissing(entry.run(), lines);
    for (const Line& line : lines)
        std::printf("%s\t%s\t%s\n", line.name.c_str(), line.kind.c_str(), line.present ? "ok" : "missing");
});

} // namespace
