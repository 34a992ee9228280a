/*
 * Checks when handlers, timers, tweens and sounds run, and when they end with the objects they
 * belong to. Each test registers callbacks, steps the runtime and compares the log or a value. The
 * expected numbers rest on 30 frames to a second of game time, so a frame lasts a thirtieth of a
 * second.
 */
#include "runtime/RuntimeFixture.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/display/Shape.h"

namespace {

using Lifetime = RuntimeFixture;
using Time = RuntimeFixture;

constexpr EventType<Signal> Ping{"ping"};

struct Counter : Node {
    void count() { ++frames; }
    int frames = 0;
};

TEST_F(Lifetime, AHandlerMayDropItsOwnSceneAndGoOnUsingIt) {
    const Weak<Node> scene = stage().add<Node>();
    const Weak<Shape> button = scene->add<Shape>(Rect{0, 0, 50, 50}, 0xffffff);
    // The scene is dropped while its own handler runs, so both objects must last until the
    // dispatch is over. Ping goes out inside this handler, hence "outsider" before the click
    // bubbles; the scene's second listener stays silent.
    scene->listen(*button, Pointer::Click, [&] {
        scene->retire();
        scene->removeAllChildren();
        button->x = 7;
        button->dispatch(Ping);
    });
    scene->listen(*button, Pointer::Click, note("retired listener"));
    button->onFrame([&] { log += stage().children().empty() ? "retired frame handler " : ""; });
    stage().listen(*button, Ping, note("outsider"));
    stage().listen(stage(), Pointer::Click, note("bubbled"));

    click({5, 5});

    EXPECT_EQ(log, "outsider bubbled ");
    EXPECT_FALSE(scene);
    EXPECT_FALSE(button);
}

TEST_F(Lifetime, AllThatAnObjectStartedEndsWithIt) {
    const auto target = make<Node>();
    auto owner = make<Object>();
    owner->listen(*target, Ping, note("listener"));
    owner->onFrame(note("frame"));
    owner->after(10, note("timer"));
    owner->tween(*target, &Node::x, 0, 90, 0.1).then(note("tween"));
    owner.reset();

    target->dispatch(Ping);
    // Five frames are about 167 ms, enough for the timer and the tween to have ended had they
    // lived.
    step(5);

    EXPECT_EQ(log, "");
    EXPECT_EQ(target->x, 0);
}

TEST_F(Lifetime, ATweenEndsWithItsTarget) {
    // The node is a temporary that nothing else holds, so it is gone before the first step.
    const Handle tween = stage().tween(*make<Node>(), &Node::x, 0, 1, 1).then(note("arrived"));
    step(40);
    EXPECT_FALSE(tween.running());
    EXPECT_EQ(log, "");
}

TEST_F(Lifetime, ADispatchWalksASnapshotAndSkipsWhatWasStopped) {
    Handle second;
    stage().listen(stage(), Ping, [&] {
        // `second` is captured by reference, as it gets its value only after this listener is
        // registered.
        second.stop();
        stage().listen(stage(), Ping, note("late"));
    });
    second = stage().listen(stage(), Ping, note("second"));
    stage().listen(stage(), Ping, note("third"));
    stage().dispatch(Ping);
    EXPECT_EQ(log, "third ");
}

TEST_F(Time, FrameHandlersRunOnceEachInOrderFromTheNextFrame) {
    const auto counter = make<Counter>();
    counter->onFrame(&Counter::count);
    counter->onFrame(&Counter::count);
    counter->onFrame(note("first"));
    // The timer fires in the first step, but the handler it adds waits for the second, so "added"
    // comes once.
    counter->after(1, [&] { counter->onFrame(note("added")); });
    step(2);
    EXPECT_EQ(log, "first first added ");
    counter->offFrame(&Counter::count);
    step();
    EXPECT_EQ(counter->frames, 2);
}

TEST_F(Time, TimersKeepTheirRemainderAndStandStillInTheBackground) {
    int ticks = 0;
    // A frame is shorter than 50 ms, so ticks fall between frames. Were the remainder lost, one
    // would come every second frame: 15, not 20.
    stage().every(50, [&] { ++ticks; });
    step(30);
    runtime.setForeground(false);
    step(30);
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(gameTime(), 1000);
}

TEST_F(Time, TheLatestTweenWinsWithoutCancellingTheOther) {
    const auto node = make<Node>();
    node->tween(*node, &Node::x, 0, 300, 1);
    node->tween(*node, &Node::x, -10, -20, 0.3, Ease::StrongOut).then(note("arrived"));
    EXPECT_EQ(node->x, -10);
    step(9);
    EXPECT_EQ(node->x, -20);
    EXPECT_EQ(log, "arrived ");
    step();
    // The longer tween ran on unseen: 10 of its 30 frames give a third of 300.
    EXPECT_DOUBLE_EQ(node->x, 100);
}

TEST_F(Time, SoundsRunOnTheGameClockWithoutADevice) {
    Mixer& mixer = Mixer::get();
    mixer.onComplete(mixer.playSound("beep", 1), note("done"));
    const Mixer::Channel stopped = mixer.playSound("beep", 1);
    mixer.onComplete(stopped, note("stopped"));
    mixer.stop(stopped);
    // Starts 50 ms before its end and loops, so after 100 ms it stands at 50.
    const Mixer::Channel tune = mixer.playMusic("tune", 1, 950, true);
    step(2);
    EXPECT_EQ(log, "");
    step();
    EXPECT_EQ(log, "done ");
    EXPECT_NEAR(mixer.position(tune), 50, 1e-6);
}

TEST_F(Time, ASoundAskedForTwiceInAFrameIsHeardOnce) {
    struct Counter : AudioOutput {
        void startMusic(int, const std::string&, double, double, bool) override {}
        void startSound(int, const std::string&, double) override { ++started; }
        void setVolume(int, double) override {}
        void stop(int) override {}

        int started = 0;
    } output;
    Mixer mixer(&output);
    mixer.playSound("beep", 1);
    mixer.playSound("beep", 1);
    EXPECT_EQ(output.started, 1);
    step();
    mixer.playSound("beep", 1);
    EXPECT_EQ(output.started, 2);
}

} // namespace
