#pragma once

#include "runtime/Injected.h"

#include <functional>
#include <string_view>
#include <vector>

class AudioOutput;

/// Plays the library's sounds, and follows them on the game clock.
class Mixer {
public:
    /// Names one playing of a sound. It is never used again, so a stale one is harmless; 0 is none.
    using Channel = int;

    /// Without an output the game is silent.
    explicit Mixer(AudioOutput* output) : myOutput(output) {}

    static Mixer& get() { return Injected<Mixer>::get(); }

    /// Volumes run from 0 to 1.
    Channel playSound(std::string_view name, double volume);
    /// Stops the tune before it.
    Channel playMusic(std::string_view name, double volume, double fromMilliseconds, bool loop);
    /// The channel of the latest tune.
    Channel music() const { return myMusic; }

    /// Calls `finished` when the sound has played to its end, but not when it is stopped.
    void onComplete(Channel channel, std::function<void()> finished);
    void setVolume(Channel channel, double volume);
    /// Milliseconds into the sound; 0 once it has ended.
    double position(Channel channel) const;
    void stop(Channel channel);
    void stopAll();

    /// The names of what is playing, oldest first.
    std::vector<std::string_view> playing() const;

    /// Ends what has run out. The runtime calls it every frame.
    void update();

private:
    struct Playback {
        Channel channel;
        std::string_view name;
        double start; ///< when its beginning was, or would have been, heard
        double length;
        bool loop;
        std::function<void()> finished;
    };

    AudioOutput* myOutput;
    std::vector<Playback> myPlaybacks;
    Channel myLastChannel = 0;
    Channel myMusic = 0;
};
