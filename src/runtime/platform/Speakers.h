#pragma once

#include "runtime/audio/AudioOutput.h"
#include "runtime/platform/Sdl.h"

#include <SDL_mixer.h>

#include <array>
#include <map>

/// The machine's audio device. Without one, or with a sound that will not load, the game is just that much quieter.
class Speakers : public AudioOutput {
public:
    ~Speakers() override;

    void startMusic(int id, const std::string& path, double volume, double fromMilliseconds, bool loop) override;
    void startSound(int id, const std::string& path, double volume) override;
    void setVolume(int id, double volume) override;
    void stop(int id) override;

    /// Holds every sound where it is, as the game clock is held in the background.
    void setPaused(bool paused) const;

private:
    static constexpr int CHANNELS = 32;

    enum class State { Untried, Open, Absent };

    /// Opens the device at the first sound, so that a slow sound server does not delay the first frame.
    bool ready();
    Mix_Chunk* load(const std::string& path);
    /// -1 when it plays on none.
    int channelOf(int id) const;

    State myState = State::Untried;
    Owned<Mix_Music, Mix_FreeMusic> myMusic;
    int myMusicId = 0;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> mySounds;
    std::size_t mySoundBytes = 0;
    std::array<int, CHANNELS> myChannelIds{};
};
