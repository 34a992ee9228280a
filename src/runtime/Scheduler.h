#pragma once

#include "runtime/Injected.h"
#include "runtime/Subscription.h"

#include <vector>

/// The game clock and all that runs on it. Game code reaches it through Object.
class Scheduler {
public:
    static Scheduler& get() { return Injected<Scheduler>::get(); }

    long frame() const { return myFrame; }
    double time() const;

    std::shared_ptr<FrameHandler> addFrameHandler(std::function<void()> handler);
    /// A frame handler that runs before anything else in the frame.
    std::shared_ptr<FrameHandler> addTimeline(std::function<void()> advance);
    /// Runs once, before the next draw.
    std::shared_ptr<Subscription> addDeferred(std::function<void()> task);
    std::shared_ptr<Timer> addTimer(double milliseconds, bool repeats, std::function<void()> handler);
    void addTween(std::shared_ptr<TweenState> tween);

    // The steps of a frame, in their order; the input comes after the first.
    void beginFrame();
    void runTimers();
    void runTweens();
    void runFrameHandlers();
    void runDeferred();

private:
    using FrameHandlers = std::vector<std::shared_ptr<FrameHandler>>;

    std::shared_ptr<FrameHandler> add(FrameHandlers& handlers, std::function<void()> handler) const;
    void run(FrameHandlers& handlers) const;

    long myFrame = 0;
    FrameHandlers myTimelines;
    FrameHandlers myFrameHandlers;
    std::vector<std::shared_ptr<Timer>> myTimers;
    std::vector<std::shared_ptr<TweenState>> myTweens;
    std::vector<std::shared_ptr<Callback<>>> myDeferred;
};
