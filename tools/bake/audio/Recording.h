#pragma once

#include "bake/audio/Signal.h"

#include <stdexcept>

/// Why a sound cannot go into the library. Whoever knows its source adds the file and the line.
struct SoundFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A whole sound, mono or stereo, and the finishing that it gets before it is encoded.
struct Recording {
    std::vector<Signal> channels;

    std::size_t length() const { return channels.front().size(); }
    float peak() const;

    /// In dB below full scale, weighted as the ear hears: over the whole length, which suits a tune.
    double averageLoudness() const;
    /// The same over the loudest fifth of a second, which suits an effect or a call.
    double momentaryLoudness() const;

    /// Brings the loudness from `measured` to `wanted`. Throws SoundFault if there is nothing to hear, or it would
    /// clip.
    void level(double measured, double wanted);

    /// Ends at `loopLength`, and lets whatever rang on beyond that sound under the beginning.
    void foldIntoLoop(std::size_t loopLength);
    /// Ends at `newLength`, without a click.
    void cutAt(std::size_t newLength);
    /// Ends where the sound has died away.
    void trim();
};
