/*
 * Plays one tune and a set of sounds through SDL_mixer, opening the device only when something is
 * to be heard. ready() moves the state from Untried to Open or Absent, and Absent is never tried
 * again; setPaused() closes an open device and on return sets it back to Untried. Music asked for
 * while Closed is held until then, whereas a sound is dropped. The caller's id later finds the
 * tune or the channel again.
 */
#include "runtime/platform/Speakers.h"

#include "runtime/Trace.h"
#include "runtime/library/Library.h"
#include "runtime/platform/Hush.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr std::size_t MAX_SOUND_BYTES = 8 << 20;

int toLevel(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

LibraryError undecodable(const std::string& path) {
    return LibraryError::damaged(path + " cannot be decoded: " + Mix_GetError() + ".");
}

bool openDevice() {
    // Finding no sound card costs ALSA eight lines of errors.
    const Hush hush;
    return Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) == 0;
}

} // namespace

Speakers::~Speakers() {
    if (myState != State::Open)
        return;
    // Freed while the mixer is still open; left to the members' own destructors, they would go
    // only after Mix_CloseAudio().
    myMusic.reset();
    mySounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Speakers::startMusic(int id, const std::string& path, double volume, double fromMilliseconds, bool loop) {
    // The mixer takes positions in seconds, so 1500 milliseconds become 1.5.
    const Tune tune{.path = path, .level = toLevel(volume), .seconds = fromMilliseconds / 1000, .loop = loop};
    if (myState == State::Closed) {
        myMusicId = id;
        myHeldTune = tune;
    } else if (ready()) {
        play(id, tune);
    }
}

void Speakers::play(int id, const Tune& tune) {
    myMusic.reset(Mix_LoadMUS(tune.path.c_str()));
    if (!myMusic)
        throw undecodable(tune.path);
    myMusicId = id;
    myTune = tune;
    Mix_VolumeMusic(tune.level);
    if (myMusic)
        Mix_FadeInMusicPos(myMusic.get(), tune.loop ? -1 : 1, 0, tune.seconds);
}

void Speakers::startSound(int id, const std::string& path, double volume) {
    // A sound at volume 0 neither opens the device nor loads its file.
    Mix_Chunk* sound = volume > 0 && ready() ? load(path) : nullptr;
    if (!sound)
        return;
    int channel = Mix_GroupAvailable(-1);
    // With every channel busy, the sound that has played longest gives way. Its id is overwritten
    // below, so later calls with that id find no channel.
    if (channel < 0)
        channel = std::max(Mix_GroupOldest(-1), 0);
    myChannelIds[channel] = id;
    Mix_Volume(channel, toLevel(volume));
    Mix_PlayChannel(channel, sound, 0);
}

void Speakers::setVolume(int id, double volume) {
    if (id == myMusicId) {
        // The game mutes itself in the background and speaks up again before the device is back.
        myTune.level = toLevel(volume);
        if (myHeldTune)
            myHeldTune->level = myTune.level;
        if (myState == State::Open)
            Mix_VolumeMusic(myTune.level);
    } else if (const int channel = channelOf(id); channel >= 0)
        Mix_Volume(channel, toLevel(volume));
}

void Speakers::stop(int id) {
    if (id == myMusicId) {
        myMusic.reset();
        // While the device is closed only the held tune is left, and dropping it keeps the music
        // from starting on return.
        myHeldTune.reset();
    } else if (const int channel = channelOf(id); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void Speakers::setPaused(bool paused) {
    if (paused && myState == State::Open) {
        // A paused device still wakes many times a second to write silence, so the background closes it.
        myHeldTune.reset();
        // A tune that has already run out is not held, so it does not start again on return.
        if (myMusic && Mix_PlayingMusic()) {
            myHeldTune = myTune;
            // Read before the music is freed below. A negative answer, given when the position is
            // unknown, becomes 0, the start of the tune.
            myHeldTune->seconds = std::max(Mix_GetMusicPosition(myMusic.get()), 0.0);
        }
        myMusic.reset();
        mySounds.clear();
        mySoundBytes = 0;
        myChannelIds.fill(0);
        Mix_CloseAudio();
        myState = State::Closed;
    } else if (!paused && myState == State::Closed) {
        myState = State::Untried;
        // The held tune is taken out first, so it is dropped if the device does not open again.
        if (const std::optional<Tune> tune = std::exchange(myHeldTune, std::nullopt); tune && ready())
            play(myMusicId, *tune);
    }
}

bool Speakers::ready() {
    if (myState == State::Untried) {
        const bool opened = openDevice();
        myState = opened ? State::Open : State::Absent;
        if (opened)
            Mix_AllocateChannels(CHANNELS);
        else
            trace(std::string("no sound: ") + SDL_GetError());
    }
    return myState == State::Open;
}

Mix_Chunk* Speakers::load(const std::string& path) {
    // Sounds are quick to load again, so a full cache is simply emptied, in a moment of silence.
    if (mySoundBytes > MAX_SOUND_BYTES && Mix_Playing(-1) == 0) {
        mySounds.clear();
        mySoundBytes = 0;
    }
    const auto [entry, isNew] = mySounds.try_emplace(path);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (!entry->second) {
            // Left in place, the empty entry would pass for a cached sound, and the next call
            // would return null instead of throwing.
            mySounds.erase(entry);
            throw undecodable(path);
        }
        mySoundBytes += entry->second->alen;
    }
    return entry->second.get();
}

int Speakers::channelOf(int id) const {
    const auto found = std::ranges::find(myChannelIds, id);
    return found == myChannelIds.end() ? -1 : static_cast<int>(found - myChannelIds.begin());
}
