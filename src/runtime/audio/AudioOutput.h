#pragma once

#include <string>

/// Where sounds are really heard. The mixer keeps time without one, so the game plays the same in silence.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Streams a tune in place of the last. A looping one starts over from its beginning, wherever it began.
    virtual void startMusic(int id, const std::string& path, double volume, double fromMilliseconds, bool loop) = 0;
    virtual void startSound(int id, const std::string& path, double volume) = 0;
    // An id that has ended is ignored.
    virtual void setVolume(int id, double volume) = 0;
    virtual void stop(int id) = 0;
};
