/*
 * Keeps a list of jobs behind one mutex, shared by the owner's calls and the worker threads.
 * start() queues jobs and tops up the workers, which run work() until no job is waiting, while
 * take() and collect() remove jobs from the list. Workers change a job's state and result but
 * never the list itself, so start(), take() and collect() must not run at the same time as one
 * another.
 */
#include "runtime/render/DecodingAhead.h"

#include "runtime/library/MissingAssets.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// As many as the painter's own decoding uses.
constexpr std::size_t MAX_WORKERS = 8;

} // namespace

DecodingAhead::~DecodingAhead() {
    {
        const std::lock_guard lock(myMutex);
        myStopping = true;
    }
    // The lock is released by now, because a worker needs it to store its result and to see
    // myStopping.
    for (std::future<void>& worker : myWorkers)
        worker.wait();
}

void DecodingAhead::start(std::vector<const PictureAsset*> pictures) {
    std::vector<const PictureAsset*> fresh;
    for (const PictureAsset* picture : pictures)
        if (!has(*picture) && std::ranges::find(fresh, picture) == fresh.end())
            fresh.push_back(picture);
    pictures = std::move(fresh);
    if (pictures.empty())
        return;
    // work() takes the first waiting job, so the longest decoding begins early instead of running
    // on alone at the end.
    std::ranges::sort(pictures, std::greater(),
                      [](const PictureAsset* picture) { return picture->pixelWidth * picture->pixelHeight; });

    const std::lock_guard lock(myMutex);
    for (const PictureAsset* picture : pictures)
        myJobs.push_back(std::make_unique<Job>(Job{.picture = picture, .library = &library()}));
    std::erase_if(myWorkers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    static const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    // With 4 cores, one worker still busy and two new pictures, this is min(8, 4, 3) = 3, so two
    // threads are added.
    const std::size_t wanted = std::min({MAX_WORKERS, cores, myWorkers.size() + pictures.size()});
    while (myWorkers.size() < wanted)
        myWorkers.push_back(std::async(std::launch::async, [this] { work(); }));
}

bool DecodingAhead::has(const PictureAsset& picture) const {
    const std::lock_guard lock(myMutex);
    return std::ranges::any_of(myJobs, [&](const auto& job) { return job->picture == &picture; });
}

Bitmap DecodingAhead::take(const PictureAsset& picture) {
    std::unique_lock lock(myMutex);
    // The iterator and the job stay valid while decode() or the wait below releases the lock,
    // since workers neither add nor remove jobs.
    const auto found = find(picture);
    Job& job = **found;
    if (job.state == Job::State::Waiting)
        decode(job, lock);
    myJobDone.wait(lock, [&] { return job.state == Job::State::Done; });
    // The job leaves the list before its error is thrown, so has() is false afterwards in either
    // case.
    const std::unique_ptr<Job> taken = std::move(*found);
    myJobs.erase(found);
    if (taken->error)
        std::rethrow_exception(taken->error);
    return std::move(*taken->bitmap);
}

void DecodingAhead::collect(const std::function<void(const PictureAsset&, Bitmap)>& keep) {
    std::vector<std::unique_ptr<Job>> done;
    {
        const std::lock_guard lock(myMutex);
        for (auto job = myJobs.begin(); job != myJobs.end();) {
            if ((*job)->state == Job::State::Done) {
                done.push_back(std::move(*job));
                job = myJobs.erase(job);
            } else {
                ++job;
            }
        }
    }
    // The lock is no longer held, so workers can go on while `keep` runs.
    for (const std::unique_ptr<Job>& job : done)
        if (!job->error)
            keep(*job->picture, std::move(*job->bitmap));
}

bool DecodingAhead::busy() const {
    const std::lock_guard lock(myMutex);
    return std::ranges::any_of(myJobs, [](const auto& job) { return job->state != Job::State::Done; });
}

void DecodingAhead::work() {
    std::unique_lock lock(myMutex);
    while (!myStopping) {
        const auto waiting =
            std::ranges::find_if(myJobs, [](const auto& job) { return job->state == Job::State::Waiting; });
        // An idle worker ends rather than sleeps; start() replaces it when there is work again.
        if (waiting == myJobs.end())
            return;
        decode(**waiting, lock);
    }
}

void DecodingAhead::decode(Job& job, std::unique_lock<std::mutex>& lock) {
    // A job that is being decoded stays where it is until it is done, so it can be worked on unlocked.
    job.state = Job::State::Decoding;
    lock.unlock();
    std::optional<Bitmap> bitmap;
    std::exception_ptr error;
    try {
        bitmap = Bitmap::decode(job.library->read(job.picture->file), job.library->path(job.picture->file));
        bitmap->opaque = job.picture->opaque;
    } catch (...) {
        error = std::current_exception();
    }
    lock.lock();
    job.bitmap = std::move(bitmap);
    job.error = error;
    job.state = Job::State::Done;
    // take() may be waiting for a different job, so it checks its own job's state each time it is
    // woken.
    myJobDone.notify_all();
}

auto DecodingAhead::find(const PictureAsset& picture) -> std::vector<std::unique_ptr<Job>>::iterator {
    return std::ranges::find_if(myJobs, [&](const auto& job) { return job->picture == &picture; });
}
