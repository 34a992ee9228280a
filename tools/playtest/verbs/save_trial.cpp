/*
 * Plays from kept saves and from damaged copies of them, then prints counts and faults. Kept saves
 * and copies form one numbered row of items, which several processes can share out by part.
 */
#include "core/saves/Save_Slot.h"
#include "playtest/SaveTrial.h"
#include "playtest/Script.h"
#include "runtime/Trace.h"
#include "runtime/platform/FileStore.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

/// The autosave of each folder that the story kept, in the order of their names.
std::vector<StoreRecord> keptSaves(const std::string& folder) {
    std::vector<std::string> chapters;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_directory())
            chapters.push_back(entry.path().string());
    // Directory order is unspecified, and item numbers must mean the same save in every process.
    std::ranges::sort(chapters);
    std::vector<StoreRecord> saves;
    for (const std::string& chapter : chapters) {
        const Store::Entry entry = FileStore(chapter).read(Save_Slot::entryName(Save_Slot::AUTOSAVE));
        if (entry.state == Store::State::Good && !entry.record.empty())
            saves.push_back(entry.record);
    }
    // Later code takes a remainder by the number of saves, so it must not be zero.
    if (saves.empty())
        throw PlaytestFailure("no kept saves in " + folder);
    return saves;
}

/// "K/N": the part K of N, from 0, that this process plays.
std::pair<long, long> partOf(const std::string& text) {
    const std::size_t slash = text.find('/');
    if (text.empty())
        return {0, 1};
    // Without a slash, npos + 1 wraps to 0 and both numbers read the whole text; the check below
    // then refuses it.
    const std::pair<long, long> part = {std::stol(text.substr(0, slash)), std::stol(text.substr(slash + 1))};
    if (slash == std::string::npos || part.second < 1 || part.first < 0 || part.first >= part.second)
        throw PlaytestFailure("a part is K/N, with K from 0 to N - 1");
    return part;
}

const Verb verb("save-trial KEPT [--copies N] [--frames N] [--part K/N]", [](Rig& rig, Arguments args) {
    const long copies = Arguments{args.takeOption("copies", "0")}.number(0);
    const long frames = Arguments{args.takeOption("frames", "2000")}.number(0);
    const auto [part, parts] = partOf(args.takeOption("part"));
    const std::vector<StoreRecord> kept = keptSaves(args.at(0));
    SaveTrial trial(rig, frames);
    // The kept saves themselves, and then the copies, each made from its own seed: so the parts share them out.
    const long items = static_cast<long>(kept.size()) + copies;
    // With 3 kept saves, 4 copies and part 1/3, this plays items 1 and 4: the second kept save,
    // then copy 1.
    for (long item = part; item < items; item += parts) {
        trace("save trial: item " + std::to_string(item));
        if (item < static_cast<long>(kept.size())) {
            trial.playFrom(kept[static_cast<std::size_t>(item)]);
            continue;
        }
        const long copy = item - static_cast<long>(kept.size());
        // Copies go round the kept saves in turn: with 3 of them, copy 4 is made from save 1. The
        // seed depends on the copy's number and not on the part, so splitting the work differently
        // leaves it the same.
        const StoreRecord& sound = kept[static_cast<std::size_t>(copy) % kept.size()];
        if (const auto damaged = trial.acceptedCopy(sound, static_cast<std::uint64_t>(rig.settings().seed + copy)))
            trial.playFrom(*damaged);
    }
    const SaveTrial::Counts& counts = trial.counts();
    std::printf("copies made\t%ld\naccepted\t%ld\nruns\t%ld\nfailed runs\t%ld\nslots written\t%ld\ndamaged slots\t%ld\n"
                "refused saves\t%ld\n",
                counts.made, counts.accepted, counts.runs, counts.failures, counts.written, counts.damaged,
                counts.refused);
    for (const std::string& fault : trial.faults())
        std::printf("fault\t%s\n", fault.c_str());
    // Thrown last, so that the counts and every fault are already printed when the verb fails.
    if (!trial.faults().empty())
        throw PlaytestFailure(std::to_string(trial.faults().size()) + " faults");
});

} // namespace
