#include "runtime/audio/Mixer.h"

#include "runtime/Object.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/library/MissingAssets.h"

#include <algorithm>

namespace {

/// A sound that is damaged stops the game the first time it is asked for, whether or not there is a device to
/// decode it: the game must not play on in silence, and the same everywhere.
const SoundAsset* findSound(std::string_view name) {
    const SoundAsset* sound = library().sound(name);
    if (!sound)
        MissingAssets::note(name);
    else if (!sound->file.empty())
        library().check(sound->file);
    return sound;
}

} // namespace

Mixer::Channel Mixer::playSound(std::string_view name, double volume) {
    const SoundAsset* sound = findSound(name);
    if (!sound)
        return 0;
    // A spell that strikes five foes asks for its sound five times. Played in step, they would add up and distort.
    const bool doubled = std::ranges::any_of(myPlaybacks, [sound, now = gameTime()](const Playback& playback) {
        return playback.start == now && playback.name == sound->name;
    });
    myPlaybacks.push_back({++myLastChannel, sound->name, gameTime(), sound->milliseconds, false});
    if (myOutput && !doubled)
        myOutput->startSound(myLastChannel, library().path(sound->file), volume);
    return myLastChannel;
}

Mixer::Channel Mixer::playMusic(std::string_view name, double volume, double fromMilliseconds, bool loop) {
    stop(myMusic);
    const SoundAsset* sound = findSound(name);
    if (!sound)
        return 0;
    const double from = fromMilliseconds > 0 && fromMilliseconds < sound->milliseconds ? fromMilliseconds : 0;
    myMusic = ++myLastChannel;
    myPlaybacks.push_back({myMusic, sound->name, gameTime() - from, sound->milliseconds, loop});
    if (myOutput)
        myOutput->startMusic(myMusic, library().path(sound->file), volume, from, loop);
    return myMusic;
}

void Mixer::onComplete(Channel channel, std::function<void()> finished) {
    if (const auto found = std::ranges::find(myPlaybacks, channel, &Playback::channel); found != myPlaybacks.end())
        found->finished = std::move(finished);
}

void Mixer::setVolume(Channel channel, double volume) {
    if (myOutput && channel != 0)
        myOutput->setVolume(channel, volume);
}

double Mixer::position(Channel channel) const {
    const auto found = std::ranges::find(myPlaybacks, channel, &Playback::channel);
    return found == myPlaybacks.end() || found->length <= 0 ? 0 : std::fmod(gameTime() - found->start, found->length);
}

void Mixer::stop(Channel channel) {
    std::erase_if(myPlaybacks, [channel](const Playback& playback) { return playback.channel == channel; });
    if (myOutput && channel != 0)
        myOutput->stop(channel);
}

void Mixer::stopAll() {
    while (!myPlaybacks.empty())
        stop(myPlaybacks.back().channel);
}

std::vector<std::string_view> Mixer::playing() const {
    std::vector<std::string_view> names;
    names.reserve(myPlaybacks.size());
    for (const Playback& playback : myPlaybacks)
        names.push_back(playback.name);
    return names;
}

void Mixer::update() {
    std::vector<std::function<void()>> due;
    // A sound ends on the frame nearest to its end, so that the tune after a lead-in comes in on the beat.
    constexpr double HALF_A_FRAME = 500.0 / FRAMES_PER_SECOND;
    std::erase_if(myPlaybacks, [&due, now = gameTime() + HALF_A_FRAME](const Playback& playback) {
        const bool over = !playback.loop && now >= playback.start + playback.length;
        if (over && playback.finished)
            due.push_back(playback.finished);
        return over;
    });
    for (const auto& finished : due)
        finished();
}
