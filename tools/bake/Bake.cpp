/*
 * Turns the assets folder and a font into the library, unless a stamp shows that inputs and
 * library stand as they did. Bakers plan the jobs, Shelves fetches or makes their products and
 * writes the index, and the bakers then check the finished library. One Problems object passes
 * through these stages and becomes the report.
 */
#include "bake/Bake.h"

#include "bake/Files.h"
#include "bake/Shelves.h"
#include "bake/Text.h"
#include "bake/art/ArtBaker.h"
#include "bake/audio/AudioBaker.h"
#include "bake/clips/ClipBaker.h"
#include "bake/story/StoryBaker.h"

#include <filesystem>

namespace {

/// The kinds of source besides drawings and clips, the slowest first so that no core is left to finish alone.
std::vector<std::unique_ptr<Baker>> makeBakers() {
    std::vector<std::unique_ptr<Baker>> bakers;
    bakers.push_back(std::make_unique<AudioBaker>());
    bakers.push_back(std::make_unique<StoryBaker>());
    return bakers;
}

Job fontJob(const std::string& path) {
    const std::string bytes = Files::read(path);
    return {"fontMain", {path}, "font 1\n" + bytes, [path, bytes] {
                // Captures the bytes by value, because the job runs after this function has
                // returned.
                return Product{FileAsset{}, std::filesystem::path(path).extension(), bytes};
            }};
}

/// Changes whenever a file in the folder comes, goes or changes.
std::string signatureOf(const std::string& folder) {
    std::string listing;
    for (const std::string& file : Files::list(folder))
        listing += file + " " + Files::signature(folder + "/" + file) + "\n";
    return Text::digest(listing);
}

BakeReport bakeAll(const BakeSettings& settings) {
    const Sources sources(settings.assets);
    Problems problems;
    std::vector<Job> jobs{fontJob(settings.font)};
    const auto plan = [&](Baker& baker) { std::ranges::move(baker.plan(sources, problems), std::back_inserter(jobs)); };

    const std::vector<std::unique_ptr<Baker>> bakers = makeBakers();
    for (const auto& baker : bakers)
        plan(*baker);
    ArtBaker art;
    plan(art);

    Shelves shelves(settings.library, Cache(settings.cache));
    std::vector<std::string> made = shelves.stock(jobs, problems);
    shelves.close(bakeClips(sources, art.figures(), problems));

    // Opened only after close() has written the index into the same folder.
    const Library library(settings.library);
    for (const auto& baker : bakers)
        baker->check(library, problems);
    return {problems.lines(), std::move(made)};
}

} // namespace

BakeReport bake(const BakeSettings& settings) {
    if (!std::filesystem::is_directory(settings.assets))
        throw std::runtime_error("there is no folder " + settings.assets);

    // Most builds touch no asset. The stamp says how everything stood after the last clean bake.
    const std::string stamp = settings.library + ".stamp";
    // The running program is an input too, so a rebuilt tool bakes afresh.
    const std::string inputs =
        signatureOf(settings.assets) + Files::signature(settings.font) + Files::signature("/proc/self/exe");
    if (std::filesystem::exists(stamp) && Files::read(stamp) == inputs + signatureOf(settings.library))
        return {};

    // Goes before any work starts: a bake that throws or reports problems leaves no stamp, and the
    // next call tries again.
    std::filesystem::remove(stamp);
    BakeReport report = bakeAll(settings);
    // `inputs` dates from before the bake, so a source edited meanwhile will not match it next
    // time. The library's signature must be taken afterwards.
    if (report.problems.empty())
        Files::write(stamp, inputs + signatureOf(settings.library));
    return report;
}
