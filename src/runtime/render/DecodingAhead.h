#pragma once

#include "runtime/render/Bitmap.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class Library;
struct PictureAsset;

/// Decodes pictures on threads of their own while the game runs on, so that a scene's pictures can be ready before
/// they are first shown. It touches nothing but files and pixels: a picture comes out the same whether it was decoded
/// ahead or only when it was needed.
class DecodingAhead {
public:
    DecodingAhead() = default;
    /// Waits for the pictures that are being decoded, and drops the rest.
    ~DecodingAhead();
    DecodingAhead(const DecodingAhead&) = delete;
    DecodingAhead& operator=(const DecodingAhead&) = delete;

    /// Begins on those of `pictures` that are not under way already, the largest first.
    void start(std::vector<const PictureAsset*> pictures);

    /// Whether `picture` has been started and not yet taken.
    bool has(const PictureAsset& picture) const;

    /// `picture`, which has(): at once when it is done, after a wait while a thread is on it, and decoded here when
    /// none has begun on it. Throws what decoding it threw.
    Bitmap take(const PictureAsset& picture);

    /// Hands over each picture that is done, and forgets those that could not be decoded: taking one of them would
    /// decode it again and fail in the same way.
    void collect(const std::function<void(const PictureAsset&, Bitmap)>& keep);

    /// Whether any picture is still waiting or being decoded.
    bool busy() const;

private:
    struct Job {
        enum class State { Waiting, Decoding, Done };

        const PictureAsset* picture;
        const Library* library;
        State state = State::Waiting;
        std::optional<Bitmap> bitmap;
        std::exception_ptr error;
    };

    /// Decodes waiting jobs until none is left.
    void work();
    void decode(Job& job, std::unique_lock<std::mutex>& lock);
    std::vector<std::unique_ptr<Job>>::iterator find(const PictureAsset& picture);

    mutable std::mutex myMutex;
    std::condition_variable myJobDone;
    std::vector<std::unique_ptr<Job>> myJobs;
    std::vector<std::future<void>> myWorkers;
    bool myStopping = false;
};
