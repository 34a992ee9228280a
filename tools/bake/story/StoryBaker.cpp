/*
 * Plans one copy job for the cast list and one for each script that can be read. The cast comes
 * first, since every script is parsed against it. The names of all scripts are gathered before the
 * first is parsed, so a topic may lead to a scene whose file comes later in the list.
 */
#include "bake/story/StoryBaker.h"

#include "bake/Files.h"
#include "cutscenes/Screenplay_Reader.h"

#include <optional>

namespace {

constexpr const char* CAST_FILE = "story/cast.txt";

/// Runs `read`, noting what it finds wrong with the file, and answers whether it came through.
bool attempt(const std::string& file, Problems& problems, const std::function<void()>& read) {
    return problems.attempt({file}, [&] {
        // A Story_Error brings a line but no file, so the file is joined to it here, before
        // problems.attempt() sees it.
        try {
            read();
        } catch (const Story_Error& error) {
            throw SourceError({file, error.line}, error.what());
        }
    });
}

Job copyJob(const std::string& name, const std::string& file, const std::string& text,
            const std::vector<std::string>& references) {
    // The references depend on the cast list too.
    std::string recipe = "story 1\n" + text;
    for (const std::string& reference : references)
        recipe += "\n" + reference;
    // Captured by copy, since the job is run after the caller's strings are gone.
    return {name, {file}, recipe, [references, text] {
                return Product{FileAsset{.name = {}, .file = {}, .references = references}, ".txt", text};
            }};
}

void checkTopics(const Screenplay& menu, const std::string& file, const std::set<std::string>& scripts,
                 Problems& problems) {
    // Unknown scenes are added rather than thrown, so one pass notes them all and the script's job
    // is still planned.
    for (const Screenplay::Topic& topic : menu.topics)
        for (const std::string& scene : topic.scenes)
            if (!scripts.contains(scene))
                problems.add({file, topic.sourceLine}, Story_Source::unknown("scene", scene).what());
}

} // namespace

std::vector<Job> StoryBaker::plan(const Sources& sources, Problems& problems) {
    const std::vector<std::string> files = sources.list("story", ".story");
    std::vector<Job> jobs;
    std::optional<Story_Cast> cast;
    const auto readCast = [&] {
        const std::string text = sources.read(CAST_FILE);
        cast.emplace(text);
        jobs.push_back(copyJob(std::string(Story_Cast::ASSET), CAST_FILE, text, {}));
    };
    // Without scripts the cast file is not even read. If reading it fails, `cast` stays empty and
    // no script could be parsed.
    if (files.empty() || !attempt(CAST_FILE, problems, readCast))
        return {};

    std::set<std::string> scripts;
    for (const std::string& file : files)
        scripts.insert(Files::stem(file));
    for (const std::string& file : files)
        attempt(file, problems, [&] {
            const std::string text = sources.read(file);
            const Screenplay script = Screenplay_Reader::read(text, *cast);
            checkTopics(script, file, scripts, problems);
            jobs.push_back(copyJob(Files::stem(file), file, text, script.references()));
        });
    return jobs;
}
