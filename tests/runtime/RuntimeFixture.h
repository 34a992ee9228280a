/*
 * Gives each test a runtime of its own over a small library written to a temporary folder. Tests
 * advance it with step(), feed it input through send() and click(), and collect what handlers
 * report in `log`. The fixture is itself the runtime's host, with calls that do nothing.
 */
#pragma once

#include "common/TemporaryFolder.h"
#include "runtime/Runtime.h"
#include "runtime/platform/Desktop.h"
#include "runtime/render/Bitmap.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

/// A bare runtime with a library of a few made-up clips and sounds, and the real font.
class RuntimeFixture : public testing::Test, private Host {
protected:
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runtime.step();
    }

    // Input is only queued by the post; the step that follows lets the runtime act on it before
    // the caller checks.
    void send(Input::Kind kind, Point at = {}) {
        runtime.post({kind, at});
        step();
    }

    void click(Point at) {
        send(Input::Kind::Press, at);
        send(Input::Kind::Release, at);
    }

    /// A handler that writes `word` into the log.
    auto note(const std::string& word) {
        // The word is copied into the handler, which may run long after the argument is gone.
        return [this, word] { log += word + " "; };
    }

    // Empties the log as well, so the next check sees only what came since.
    std::string takeLog() { return std::exchange(log, {}); }

private:
    static std::string writeLibrary(const std::string& folder) {
        using Action = FrameAction::Kind;
        // Moves 10 to the right with each frame from 1 to 5, since x goes from 0 to 40.
        const LayerAsset square = {.kind = LayerAsset::Kind::Fill,
                                   .lastFrame = 9,
                                   .area = {0, 0, 10, 10},
                                   .keys = {{.frame = 1}, {.frame = 5, .pose = {.x = 40}}}};
        const LayerAsset guest = {
            .kind = LayerAsset::Kind::Clip, .shows = "spinner", .name = "guest", .lastFrame = 3, .keys = {Keyframe{}}};
        const Library real(Desktop::libraryFolder("orvanta"));
        std::filesystem::copy_file(real.path(real.file("fontMain")->file), folder + "/font");
        // Two plain squares, 10 logical pixels wide, and one whose file is damaged.
        std::vector<PictureAsset> pictures;
        for (const auto& [name, colour] : {std::pair{"red", 0xff0000U}, {"blue", 0x0000ffU}, {"broken", 0U}}) {
            Bitmap square(20, 20);
            std::fill(square.row(0), square.row(20), 0xff000000 | colour);
            const std::string file = std::string(name) + ".png";
            if (!square.savePng(folder + "/" + file))
                throw std::runtime_error("cannot write " + file);
            // Done after saving, so the index below still lists the picture as a whole one of 20
            // by 20.
            if (colour == 0)
                std::filesystem::resize_file(folder + "/" + file, 100);
            pictures.push_back({.name = name,
                                .file = file,
                                .drawn = {0, 0, 10, 10},
                                .box = {0, 0, 10, 10},
                                .pixelWidth = 20,
                                .pixelHeight = 20,
                                .opaque = true});
        }
        // In "poses", "idle" loops over frames 2 to 4, and "attack" goes on at 6 or 8.
        Library::writeIndex(
            folder,
            {.pictures = pictures,
             .clips =
                 {{.name = "flash", .actions = {{1, Action::Sound, {}, "beep"}, {1, Action::Remove}}},
                  {.name = "spinner", .frameCount = 4},
                  {.name = "poses",
                   .frameCount = 9,
                   .labels = {{"idle", 2}, {"attack", 5}},
                   .actions = {{1, Action::Stop}, {4, Action::Jump, {2}}, {5, Action::Jump, {6, 8}}, {7, Action::Stop}},
                   .layers = {square, guest}}},
             .sounds = {{.name = "beep", .milliseconds = 100}, {.name = "tune", .milliseconds = 1000}},
             .files = {{.name = "fontMain", .file = "font"}}});
        return folder;
    }

    void openUrl(const std::string& /*url*/) override {}
    void copyToClipboard(const std::string& /*text*/) override {}
    void keepAwake(bool /*awake*/) override {}
    void quit() override {}

    // The order of the members matters: the folder must exist before the library is written into
    // it, and the runtime, built last from the library, is destroyed first.
    TemporaryFolder myFolder;
    Library myLibrary{writeLibrary(myFolder.path())};

protected:
    std::string log;
    ScriptedRandom random;
    Runtime runtime{myLibrary, *this};
};
