/*
 * Builds a town's job list afresh on each call from a fixed list per town and the party's current
 * state. getJob starts from postedIn, drops some jobs during one stretch of the main story and
 * adds one for an item held; getAvailableJobs then keeps those that pass isAvailable. Nothing is
 * cached, so a completed quest shows at the next call.
 */
#include "town/DB_Job.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "town/DB_Events.h"
#include "units/ItemIds.h"
#include "world/MapIds.h"

#include <algorithm>

namespace DB_Job {

namespace {

using enum DB_Events::Id;

std::vector<int> postedIn(int town) {
    // clang-format off
    switch (town) {
    case DB_Map::SMALLTOWN:
        return {SQ_SMALLTOWN1, SQ_SMALLTOWN2, SQ_SMALLTOWN3, SQ_SMALLTOWN61, SQ_SMALLTOWN62, SQ_SMALLTOWN63,
                SQ_MATCH1, SQ_MATCH2, SQ_KOOHII1};
    case DB_Map::DESERTTOWN:
        return {SQ_DESERTTOWN1, SQ_DESERTTOWN2, SQ_DESERTTOWN3, SQ_DESERTTOWN61, SQ_DESERTTOWN62, SQ_DESERTTOWN63,
                SQ_OPTION1, SQ_MATCH3, SQ_MATCH4, SQ_KOOHII2};
    case DB_Map::PORTTOWN:
        return {SQ_PORTTOWN1, SQ_PORTTOWN2, SQ_PORTTOWN3, SQ_PORTTOWN61, SQ_PORTTOWN62, SQ_PORTTOWN63,
                SQ_OPTION2, SQ_MATCH5, SQ_MATCH6, SQ_KOOHII3, SQ_KOOHII5};
    case DB_Map::CASTLE:
        return {SQ_CASTLE1, SQ_CASTLE2, SQ_CASTLE3, SQ_CASTLE61, SQ_CASTLE62, SQ_CASTLE63,
                SQ_OPTION3, SQ_MATCH7, SQ_MATCH8, SQ_KOOHII4};
    case DB_Map::SNOWTOWN:
        return {SQ_SNOWTOWN1, SQ_SNOWTOWN2, SQ_SNOWTOWN3, SQ_SNOWTOWN61, SQ_SNOWTOWN62, SQ_SNOWTOWN63,
                SQ_OPTION4, SQ_OPTION5, SQ_MATCH9, SQ_MATCH10};
    default: return {};
    }
    // clang-format on
}

/// Lina has her own troubles in this stretch of the story, and the scenes with Koohii need her.
bool isLinaArc() {
    // Compares quest numbers, so it relies on their running in story order: 50 to 58 count, 59
    // (MQ4_CASTLERETURN2) does not.
    const int quest = party().getMainQuest();
    return quest >= MQ4_CASTLE && quest <= MQ4_TOWER;
}

} // namespace

std::vector<int> getJob(int town) {
    std::vector<int> jobs = postedIn(town);
    // Only 190 to 192 go; SQ_KOOHII4 and SQ_KOOHII5 stay posted.
    if (isLinaArc())
        std::erase_if(jobs, [](int job) { return job >= SQ_KOOHII1 && job <= SQ_KOOHII3; });
    // Not tied to a town: even a node with an empty list posts SQ_G while the item is held.
    if (party().numInventory(DB_Items::SP_G3) > 0)
        jobs.push_back(SQ_G);
    return jobs;
}

bool isAvailable(int quest) {
    const auto isComplete = [](int id) { return party().isQuestComplete(id); };
    // A quest with an empty preq passes, since all_of is true for no elements.
    return !isComplete(quest) && std::ranges::all_of(DB_Events::getQuest(quest).preq, isComplete);
}

std::vector<int> getAvailableJobs(int town) {
    std::vector<int> jobs = getJob(town);
    std::erase_if(jobs, [](int job) { return !isAvailable(job); });
    return jobs;
}

} // namespace DB_Job
