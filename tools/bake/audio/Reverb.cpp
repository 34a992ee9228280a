#include "bake/audio/Reverb.h"

#include <array>

namespace {

// Lengths in samples; all are prime, so that the echoes never line up and ring.
constexpr std::array<std::size_t, 6> WALLS = {1013, 1201, 1361, 1543, 1709, 1901};
constexpr std::array<std::size_t, 3> DIFFUSERS = {499, 311, 127};
constexpr double DULLING = 0.35;
constexpr float DIFFUSION = 0.6F;

/// The echoes between two walls, which lose 60 dB in `seconds`, and their treble sooner.
Signal echoesOf(const Signal& dry, std::size_t delay, double seconds) {
    const double feedback = gainOf(-60 * secondsIn(delay) / seconds);
    Signal echoes(dry.size());
    double dulled = 0;
    for (std::size_t i = delay; i < dry.size(); ++i) {
        dulled += (1 - DULLING) * (dry[i - delay] + echoes[i - delay] - dulled);
        echoes[i] = static_cast<float>(dulled * feedback);
    }
    return echoes;
}

void diffuse(Signal& signal, std::size_t delay) {
    Signal held(delay);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float earlier = held[i % delay];
        held[i % delay] = signal[i] + DIFFUSION * earlier;
        signal[i] = earlier - DIFFUSION * held[i % delay];
    }
}

} // namespace

void addReverb(Signal& signal, double amount) {
    if (amount <= 0)
        return;
    const double seconds = 0.2 + 1.6 * amount;
    signal.resize(signal.size() + samplesIn(seconds));
    Signal wet;
    for (const std::size_t delay : WALLS)
        mixInto(wet, echoesOf(signal, delay, seconds), 0, 1.0 / WALLS.size());
    for (const std::size_t delay : DIFFUSERS)
        diffuse(wet, delay);
    mixInto(signal, wet, 0, 0.25 + amount / 2);
}
