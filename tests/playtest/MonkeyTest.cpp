/*
 * Lets the monkey play by itself and checks two things: that a seed repeats a whole session frame
 * by frame, and that the watch for dead ends speaks up when it should and not otherwise. The rig's
 * hook around each frame records the session in one case and changes scenes in the other. The dead
 * ends are small scenes built by hand, played for longer than the watch allows.
 */
#include "playtest/Monkey.h"

#include "playtest/Script.h"
#include "runtime/display/Shape.h"
#include "support/OnScreen.h"
#include "ui/Window_Button.h"

namespace {

/// Where everything is drawn and what can be read, frame by frame.
std::vector<std::string> filmOf(int seed) {
    // Each film gets a rig of its own, so that nothing but the seed can make two films differ.
    Rig rig({.seed = seed});
    std::vector<std::string> film;
    rig.aroundFrame = [&](const auto& runFrame) {
        // The hook has to run the frame itself, and first, so that the texts and draw commands
        // read below belong to it.
        runFrame();
        std::string& frame = film.emplace_back(describeTexts(rig));
        for (const DrawCommand& command : rig.screen().commands())
            frame += std::to_string(command.extent().x + command.extent().y + command.state.look.alpha) + " ";
    };
    Monkey monkey(rig);
    monkey.enterGame();
    rig.open("battle", {"0", "5", "6"});
    monkey.play(600);
    rig.open("dungeon", {std::to_string(DB_Map::CH1_CAVE1)});
    monkey.play(600);
    return film;
}

TEST(Replay, OneSeedGivesTheSameFramesAndAnotherDoesNot) {
    const std::vector<std::string> film = filmOf(7);
    // Compared inside EXPECT_TRUE, so a mismatch does not print both films in full.
    EXPECT_TRUE(filmOf(7) == film);
    EXPECT_FALSE(filmOf(8) == film);
}

/// A screen on which something is always moving.
class DeadEnds : public OnScreen {
protected:
    DeadEnds() {
        // The turning shape changes the picture in every frame, so a verdict of standstill cannot
        // rest on a still picture.
        scene->onFrame([&spinner = *scene->add<Shape>(Rect{0, 0, 32, 32}, 0xffffff, 1)] { ++spinner.rotation; });
    }

    std::string verdictAfter(long frames) {
        try {
            Monkey(rig).play(frames);
            return "none";
        } catch (const PlaytestFailure& failure) {
            return failure.what();
        }
    }
};

TEST_F(DeadEnds, AButtonThatLeadsNowhereIsOneThoughItHasHelpToRead) {
    const auto help = scene->add<Window_Text>("", 0, 100);
    const auto exit = scene->add<Window_Button>("EXIT", 100, 200);
    // The click does nothing, and hovering only swaps the help between two texts, which must not
    // pass for progress.
    scene->listen(*exit, Pointer::Click, [] {});
    scene->listen(*exit, Pointer::Over, [&] { help->setText("Leave."); });
    scene->listen(*exit, Pointer::Out, [&] { help->setText("Stay."); });
    EXPECT_EQ(verdictAfter(2 * DeadEndWatch::LONGEST_STANDSTILL), "a dead end: nothing on this screen leads anywhere");
}

TEST_F(DeadEnds, ALivelySceneWithNoWayOutIsOne) {
    scene->onFrame([this, &clock = *scene->add<Window_Text>("", 0, 100)] {
        // The division changes the text once every PATIENCE frames; that is enough to count as
        // life, so the verdict is about the scene instead.
        clock.setText(std::to_string(rig.frames() / Rig::PATIENCE));
    });
    EXPECT_EQ(verdictAfter(2 * DeadEndWatch::LONGEST_SCENE), "a dead end: nothing leads out of this scene");
}

TEST_F(DeadEnds, LongFilmsAreNoneAndNeitherIsQuitting) {
    constexpr int FILM = 120 * FRAMES_PER_SECOND;
    int quits = 0;
    rig.aroundFrame = [&](const auto& runFrame) {
        runFrame();
        // Counted within the frame, because the flag is down again by the time play returns.
        quits += rig.hasQuit ? 1 : 0;
        // Two long films, and then short ones, which it feels free to quit.
        if (quits == 0 && rig.frames() % (rig.frames() < 2 * FILM ? FILM : FRAMES_PER_SECOND) == 0)
            Game_System::sceneChange(*make<Node>());
    };
    scene.reset(); // nothing may outlive the restart
    Monkey monkey(rig);
    // Stops at the first quit; without one, the limit ends the loop and the count below fails.
    while (quits == 0 && rig.frames() < DeadEndWatch::LONGEST_SCENE)
        ASSERT_NO_THROW(monkey.play(FRAMES_PER_SECOND));
    EXPECT_GT(rig.frames(), 2 * FILM);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(rig.hasQuit);
}

} // namespace
