/*
 * Checks that a sound whose bytes no longer match the library's index, or that cannot be decoded,
 * ends in a LibraryError naming its file. The first test damages copies of the build's sounds and
 * asks the Mixer for them, once without an output and once with one that takes notes. The second
 * hands plain text straight to Speakers. In both, messageOf turns the error into text to compare.
 */
#include "common/TemporaryFolder.h"
#include "runtime/Runtime.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/platform/Speakers.h"
#include "support/LibraryCopy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

class Silence : public Host {
    void openUrl(const std::string& /*url*/) override {}
    void copyToClipboard(const std::string& /*text*/) override {}
    void keepAwake(bool /*awake*/) override {}
    void quit() override {}
};

/// Stands in for a device, and notes what it was asked to play.
class Device : public AudioOutput {
public:
    std::vector<std::string> started;

    void startMusic(int /*id*/, const std::string& path, double, double, bool) override { started.push_back(path); }
    void startSound(int /*id*/, const std::string& path, double /*volume*/) override { started.push_back(path); }
    void setVolume(int /*id*/, double /*volume*/) override {}
    void stop(int /*id*/) override {}
};

std::string messageOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const LibraryError& error) {
        return error.what();
    }
    return "nothing was thrown";
}

/// The first sound of a kind in the build's library.
const SoundAsset& firstOf(const Library& library, SoundAsset::Kind kind) {
    for (const std::string& name : library.names(Library::Kind::Sound))
        if (const SoundAsset* sound = library.sound(name); sound->kind == kind)
            return *sound;
    // There is nothing to return a reference to, so the test ends here with the reason.
    throw std::runtime_error("the library holds no sound of that kind");
}

TEST(DamagedSound, StopsTheGameWhenFirstAskedForWithOrWithoutADevice) {
    const Library real(Desktop::libraryFolder("orvanta"));
    const SoundAsset& tune = firstOf(real, SoundAsset::Kind::Music);
    const SoundAsset& effect = firstOf(real, SoundAsset::Kind::Effect);
    const SoundAsset& voice = firstOf(real, SoundAsset::Kind::Voice);
    const LibraryCopy copy({"index", real.file("fontMain")->file, tune.file, effect.file, voice.file});
    copy.cut(tune.file, std::filesystem::file_size(copy / tune.file) / 2);
    // The length stays the same, so only a check of the contents can notice this one; the tune
    // above is also too short.
    copy.flipMiddleByte(effect.file);
    // This opens although two sounds are damaged already, because a file is checked when it is
    // asked for and not at opening.
    const Library library(copy.path());
    const auto damaged = [&](const std::string& file) {
        return "The game's library is damaged: " + (copy / file) + " is not the file that the index records. " +
               LibraryError::MEND;
    };

    Silence host;
    Device device;
    // The casts give both elements one type, without which the list's type could not be deduced.
    for (AudioOutput* output : {static_cast<AudioOutput*>(nullptr), static_cast<AudioOutput*>(&device)}) {
        const Runtime runtime(library, host, output);
        EXPECT_EQ(messageOf([&] { Mixer::get().playMusic(tune.name, 1, 0, true); }), damaged(tune.file));
        EXPECT_EQ(messageOf([&] { Mixer::get().playSound(effect.name, 1); }), damaged(effect.file));
        EXPECT_NE(Mixer::get().playSound(voice.name, 1), 0);
    }
    // One entry from two rounds: the first round has no device, and in the second the damaged
    // files are refused before the device hears of them.
    EXPECT_EQ(device.started, std::vector{library.path(voice.file)});
}

TEST(DamagedSound, ThatADeviceCannotDecodeIsDamageToo) {
    // Has to be set before Speakers is made, so that the test needs no real audio device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder folder;
    const std::string noise = folder / "noise.ogg";
    // The stream is a temporary, so the text is flushed and the file closed before it is played.
    std::ofstream(noise) << "These bytes are no sound at all.";
    Speakers speakers;
    const std::string damaged = "The game's library is damaged: " + noise + " cannot be decoded";
    EXPECT_TRUE(messageOf([&] { speakers.startSound(1, noise, 1); }).starts_with(damaged));
    EXPECT_TRUE(messageOf([&] { speakers.startMusic(2, noise, 1, 0, true); }).starts_with(damaged));
}

} // namespace
