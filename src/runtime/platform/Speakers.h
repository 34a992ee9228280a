#pragma once

#include "runtime/audio/AudioOutput.h"
#include "runtime/platform/Sdl.h"

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>

/// The machine's audio device. Without one, or with a sound that will not load, the game is just that much quieter.
class Speakers : public AudioOutput {
public:
    ~Speakers() override;

    void startMusic(int id, const std::string& path, double volume, double fromMilliseconds, bool loop) override;
    void startSound(int id, const std::string& path, double volume) override;
    void setVolume(int id, double volume) override;
    void stop(int id) override;

    /// Silences the device in the background, where the game clock is held too, and takes the tune up again where it
    /// stood on return. Sounds that were playing are cut short.
    void setPaused(bool paused);

private:
    static constexpr int CHANNELS = 32;

    enum class State { Untried, Open, Absent, Closed };

    struct Tune {
        std::string path;
        int level = 0;
        double seconds = 0;
        bool loop = false;
    };

    /// Opens the device at the first sound, so that a slow sound server does not delay the first frame.
    bool ready();
    void play(int id, const Tune& tune);
    Mix_Chunk* load(const std::string& path);
    /// -1 when it plays on none.
    int channelOf(int id) const;

    State myState = State::Untried;
    Owned<Mix_Music, Mix_FreeMusic> myMusic;
    int myMusicId = 0;
    Tune myTune;
    /// The tune to take up again on return from the background.
    std::optional<Tune> myHeldTune;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> mySounds;
    std::size_t mySoundBytes = 0;
    std::array<int, CHANNELS> myChannelIds{};
};
