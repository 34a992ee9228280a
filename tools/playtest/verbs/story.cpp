/*
 * Plays the story and reports as it goes, through handlers that are set before play starts. The
 * closing totals appear only if play returns without throwing.
 */
#include "playtest/Story.h"
#include "playtest/Script.h"

#include <cstdio>

namespace {

const Verb story("story [--keep DIR]", [](Rig& rig, Arguments args) {
    std::puts("the party is strengthened for each dungeon; all else is done by pointer");
    Story story(rig, args.takeOption("keep"));
    std::size_t quests = 0;
    story.onQuest = [&](const std::string& quest) {
        std::printf("%s\tcomplete\n", quest.c_str());
        // Shows finished quests at once, even when output goes to a pipe.
        std::fflush(stdout);
        ++quests;
    };
    story.onChapterEnd = [](const std::string& /*chapter*/) { std::puts("restarted from the autosave"); };
    try {
        story.play();
    } catch (const std::exception& failure) {
        throw PlaytestFailure(describeFailure(rig, failure));
    }
    std::printf("%zu quests in %ld frames\n", quests, rig.frames());
});

} // namespace
