/*
 * Builds the written clips in parallel, then looks for clips that contain themselves. The search
 * has to wait until the building is done, because it follows layers from clip to clip. A clip that
 * fails either step is reported and left out of the result.
 */
#include "bake/clips/ClipBaker.h"

#include "bake/Text.h"
#include "bake/clips/ClipBuilder.h"
#include "runtime/Parallel.h"

namespace {

using ClipsByName = std::map<std::string_view, const ClipAsset*>;

bool showsWithin(const ClipAsset& clip, std::string_view name, const ClipsByName& clips,
                 std::set<std::string_view>& seen) {
    return std::ranges::any_of(clip.layers, [&](const LayerAsset& layer) {
        // Each shown name is followed once. Without that, a search for A would never end where A
        // shows B, B shows C and C shows B.
        if (layer.kind != LayerAsset::Kind::Clip || !seen.insert(layer.shows).second)
            return false;
        const auto inner = clips.find(layer.shows);
        return layer.shows == name || (inner != clips.end() && showsWithin(*inner->second, name, clips, seen));
    });
}

} // namespace

std::vector<ClipAsset> bakeClips(const Sources& sources, const Figures& figures, Problems& problems) {
    const ClipBook book(sources, figures, problems);
    const std::vector<const Value*> written = book.clips();
    std::vector<std::vector<ClipAsset>> built(written.size());
    // Each job writes to its own slot, so the order of the result does not depend on which job
    // ends first.
    inParallel(written.size(), [&](std::size_t i) {
        try {
            built[i] = ClipBuilder(*written[i], book, figures).build();
        } catch (const SourceError& error) {
            // The line may be a template's, so say whose vars and frames it was read with.
            problems.add(error.place, error.what() + (" (in " + written[i]->key + ")"));
        }
    });

    // The names and pointers in here lead into built, which must not change while the search uses
    // them. That is why the clips are copied out below, not moved.
    ClipsByName byName;
    for (const std::vector<ClipAsset>& family : built) {
        if (!family.empty())
            byName.emplace(family.front().name, &family.front());
    }
    std::vector<ClipAsset> clips;
    for (std::size_t i = 0; i < built.size(); ++i) {
        std::set<std::string_view> seen;
        if (!built[i].empty() && showsWithin(built[i].front(), written[i]->key, byName, seen))
            problems.add(written[i]->place, Text::quoted(written[i]->key) + " is shown within itself");
        else
            clips.insert(clips.end(), built[i].begin(), built[i].end());
    }
    return clips;
}
