/*
 * Keeps the game clock as a count of frames and runs the callbacks that hang on it, phase by
 * phase, as Runtime::step calls for them. Callbacks may add or end subscriptions while a list is
 * being walked: new ones go to the end, ended ones are swept out after the walk.
 */
#include "runtime/Scheduler.h"

#include "runtime/Object.h"

#include <algorithm>

namespace {

// A frame is 33.33... ms, so a time that falls on one may miss it by a rounding error.
constexpr double SLACK = 1e-4;

/// Visits the live entries that were there at the start; callbacks may add more meanwhile.
template <class T, class Visit>
void visitLive(std::vector<std::shared_ptr<T>>& subscriptions, Visit visit) {
    // An index stays good when a callback makes the vector grow, and the entry itself does not
    // move, being held by pointer.
    for (std::size_t i = 0, count = subscriptions.size(); i < count; ++i)
        if (T& subscription = *subscriptions[i]; subscription.live())
            visit(subscription);
    std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->active; });
}

} // namespace

double Scheduler::time() const {
    // Worked out afresh from the frame count, so rounding errors do not add up: frame 3 is at 100
    // ms.
    return static_cast<double>(myFrame) * 1000 / FRAMES_PER_SECOND;
}

std::shared_ptr<FrameHandler> Scheduler::addFrameHandler(std::function<void()> handler) {
    return add(myFrameHandlers, std::move(handler));
}

std::shared_ptr<FrameHandler> Scheduler::addTimeline(std::function<void()> advance) {
    return add(myTimelines, std::move(advance));
}

std::shared_ptr<Subscription> Scheduler::addDeferred(std::function<void()> task) {
    auto deferred = myDeferred.emplace_back(std::make_shared<Callback<>>());
    deferred->call = std::move(task);
    return deferred;
}

std::shared_ptr<Timer> Scheduler::addTimer(double milliseconds, bool repeats, std::function<void()> handler) {
    auto timer = myTimers.emplace_back(std::make_shared<Timer>());
    timer->call = std::move(handler);
    timer->due = time() + milliseconds;
    // The minimum of 1 ms makes `due` move on, so the loop in runTimers ends. Zero marks a timer
    // that fires once.
    timer->period = repeats ? std::max(milliseconds, 1.0) : 0;
    return timer;
}

void Scheduler::addTween(std::shared_ptr<TweenState> tween) {
    myTweens.push_back(std::move(tween));
}

void Scheduler::beginFrame() {
    ++myFrame;
    run(myTimelines);
}

void Scheduler::runTimers() {
    visitLive(myTimers, [now = time() + SLACK](Timer& timer) {
        while (timer.live() && timer.due <= now) {
            // Both fields are set before the call, so a handler that stops its own timer has the
            // last word. A 50 ms timer started at 0 fires at 66.7 ms, is then due at 100 and fires
            // again in the next frame.
            timer.due += timer.period;
            timer.active = timer.period > 0;
            timer.call();
        }
    });
}

void Scheduler::runTweens() {
    std::vector<std::shared_ptr<TweenState>> arrived;
    for (const auto& tween : myTweens) {
        tween->active = tween->active && tween->target;
        if (!tween->live())
            continue;
        const double elapsed = time() - tween->start;
        // A tween with no duration arrives here at once, so the division below never meets a zero.
        if (elapsed + SLACK >= tween->duration) {
            *tween->property = tween->to;
            arrived.push_back(tween);
        } else {
            *tween->property = tween->from + (tween->to - tween->from) * eased(tween->ease, elapsed / tween->duration);
        }
    }
    // Only now, so that an older tween cannot overwrite the start of one that a callback begins.
    visitLive(arrived, [](TweenState& tween) {
        tween.active = false;
        if (tween.call)
            tween.call();
    });
    std::erase_if(myTweens, [](const auto& tween) { return !tween->active; });
}

void Scheduler::runFrameHandlers() {
    run(myFrameHandlers);
}

void Scheduler::runDeferred() {
    while (!myDeferred.empty()) {
        // Tasks that these tasks add go into the emptied list and run in the next round, before
        // this returns.
        auto tasks = std::exchange(myDeferred, {});
        visitLive(tasks, [](Callback<>& task) {
            task.active = false;
            task.call();
        });
    }
}

std::shared_ptr<FrameHandler> Scheduler::add(FrameHandlers& handlers, std::function<void()> handler) const {
    auto added = handlers.emplace_back(std::make_shared<FrameHandler>());
    added->call = std::move(handler);
    // A handler added during frame 7 first runs in frame 8, even if a timer adds it before the
    // frame handlers of frame 7 have run.
    added->firstFrame = myFrame + 1;
    return added;
}

void Scheduler::run(FrameHandlers& handlers) const {
    visitLive(handlers, [this](FrameHandler& handler) {
        if (handler.firstFrame <= myFrame)
            handler.call();
    });
}
