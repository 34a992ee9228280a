#pragma once

#include <vector>

/// The towns' job boards.
namespace DB_Job {

/// The side quests that a town posts, in the board's order, whether or not they can be taken yet.
std::vector<int> getJob(int town);
/// Whether the job is still to do, and all that it waits for is done.
bool isAvailable(int quest);
std::vector<int> getAvailableJobs(int town);

} // namespace DB_Job
