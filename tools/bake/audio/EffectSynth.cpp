/*
 * Synthesises an effect as a sum of layers, each struck once or more. A strike is oscillated,
 * filtered, saturated, shaped by its envelope and brought to full scale, and only then mixed in at
 * its own time and gain. The finished mix gets its own drive, loses its lowest rumble and passes
 * through the reverb. A single noise source, made from the recipe's name, runs through all layers
 * and strikes, so the order of its draws is part of the sound: one draw more or less changes what
 * follows.
 */
#include "bake/audio/EffectSynth.h"

#include "bake/audio/Reverb.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

using Wave = EffectLayer::Wave;

// Strength falls by exp(-damping * progress), on top of the layer's envelope. A damping of 2
// leaves about 0.14 of the strength at the end of a strike.
struct Partial {
    double ratio;
    double strength;
    double damping; ///< how much sooner than the whole sound it dies
};

// clang-format off
constexpr Partial SINE[] = {{1, 1, 0}};
// Keep the ratios of a table ascending, because the oscillator stops at the first partial that is
// too high. Two close ratios beat: at 440 Hz, 1 and 1.004 lie 1.76 Hz apart.
constexpr Partial CHIME[] = {{1, 1, 0}, {1.004, 0.3, 0}, {2, 0.3, 2}, {3.01, 0.16, 4}, {4.17, 0.12, 8}, {5.43, 0.06, 12}};
constexpr Partial METAL[] = {{1, 1, 0}, {1.013, 0.5, 0}, {1.47, 0.7, 1}, {2.09, 0.8, 1.5}, {2.56, 0.6, 2},
                             {3.37, 0.5, 3}, {4.61, 0.4, 4}, {5.93, 0.3, 6}, {7.71, 0.2, 8}};
// clang-format on

constexpr double HIGHEST_PARTIAL = 16000;
// This bounds the harmonic's number, not the count: a stride of 2 ends at 47 and gives 24
// partials.
constexpr int MOST_HARMONICS = 48;
constexpr double RUMBLE = 25;

/// The first harmonics of a wave: every `stride`th, each weaker by its number to the power `rolloff`.
std::vector<Partial> harmonics(int stride, double rolloff, double damping) {
    // A square, with stride 2 and rolloff 1, gets harmonics 1, 3, 5 at strengths 1, 1/3, 1/5.
    // Damping grows with the number, so a string loses its brightness first, while its fundamental
    // has no damping at all.
    std::vector<Partial> partials;
    for (int number = 1; number <= MOST_HARMONICS; number += stride)
        partials.push_back({static_cast<double>(number), std::pow(number, -rolloff), damping * (number - 1)});
    return partials;
}

/// Pitched waves are sums of sines, which keeps even a high square free of aliasing.
std::vector<Partial> partialsOf(Wave wave) {
    const auto listed = [](std::span<const Partial> table) { return std::vector(table.begin(), table.end()); };
    switch (wave) {
    case Wave::Triangle: return harmonics(2, 2, 0);
    case Wave::Square: return harmonics(2, 1, 0);
    case Wave::Saw: return harmonics(1, 1, 0);
    case Wave::String: return harmonics(1, 0.9, 1.2);
    case Wave::Chime: return listed(CHIME);
    case Wave::Metal: return listed(METAL);
    // Noise and crackle end up here too, but the oscillator does not use their partials.
    default: return listed(SINE);
    }
}

// Runs from 0 to just below 1. An empty signal never gets here, since the loops over it have no
// steps.
double progressAt(std::size_t index, const Signal& signal) {
    return static_cast<double>(index) / static_cast<double>(signal.size());
}

double waverAt(const Wobble& wobble, std::size_t index) {
    return std::sin(TURN * wobble.hertz * secondsIn(index));
}

Signal oscillate(const EffectLayer& layer, double transpose, Noise& noise) {
    const std::vector<Partial> partials = partialsOf(layer.wave);
    Signal signal(samplesIn(layer.length));
    double phase = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double progress = progressAt(i, signal);
        // Step and vibrato are added in semitones and then turned into one ratio, so a vibrato is
        // as wide to the ear on a high note as on a low one.
        const double hertz =
            layer.pitch.glideAt(progress) * ratioOf(transpose + layer.vibrato.depth * waverAt(layer.vibrato, i));
        double sample = 0;
        if (layer.wave == Wave::Noise) {
            sample = noise.next();
        } else if (layer.wave == Wave::Crackle) {
            // The pitch sets how often a click falls, since a higher one lets more draws under the
            // threshold. The click's size is a second draw, because the first is known to be
            // small.
            sample = std::abs(noise.next()) < hertz / SAMPLE_RATE ? noise.next() : 0;
        } else {
            for (const Partial& partial : partials) {
                // For a square at 4000 Hz, harmonic 3 at 12000 Hz still sounds and harmonic 5 at
                // 20000 Hz ends the loop.
                if (partial.ratio * hertz > HIGHEST_PARTIAL)
                    break;
                sample += partial.strength * std::exp(-partial.damping * progress) * std::sin(phase * partial.ratio);
            }
        }
        signal[i] = static_cast<float>(sample);
        // Adding up the phase keeps the wave continuous while the pitch glides. It is not wrapped
        // at a full turn, which would make partials with fractional ratios jump.
        phase += TURN * hertz / SAMPLE_RATE;
    }
    return signal;
}

// An empty curve means that this filter is not wanted. Otherwise the filter is retuned at each
// sample but keeps its state, so the cutoff can glide.
void sweep(Signal& signal, const Curve& hertz, double q, double Filter::Output::*output) {
    if (hertz.empty())
        return;
    Filter filter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        filter.tune(hertz.glideAt(progressAt(i, signal)), q);
        signal[i] = static_cast<float>(filter.pass(signal[i]).*output);
    }
}

void shape(Signal& signal, const EffectLayer& layer) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double time = secondsIn(i);
        // An attack of 0 goes straight to the decay, so nothing is divided by zero. With a decay
        // of 2, the level halfway from the attack to the end is 0.5 squared, or 0.25.
        const double envelope = time < layer.attack
                                    ? std::pow(time / layer.attack, 1.5)
                                    : std::pow((layer.length - time) / (layer.length - layer.attack), layer.decay);
        // Tremolo only ever lowers the volume: a depth of 0.4 swings it between 0.6 and 1.
        signal[i] *= static_cast<float>(envelope * (1 - layer.tremolo.depth * (1 - waverAt(layer.tremolo, i)) / 2));
    }
}

/// One sounding of a layer, peaking at full scale so that layers are balanced by their gains alone.
Signal strike(const EffectLayer& layer, double transpose, Noise& noise) {
    Signal signal = oscillate(layer, transpose, noise);
    sweep(signal, layer.lowpass, layer.q, &Filter::Output::low);
    sweep(signal, layer.bandpass, layer.q, &Filter::Output::band);
    sweep(signal, layer.highpass, layer.q, &Filter::Output::high);
    if (layer.drive > 0)
        saturate(signal, layer.drive);
    shape(signal, layer);
    // This comes after filters and envelope because they change the peak. A silent strike, such as
    // a crackle in which no click fell, is left as it is.
    if (const double peak = peakOf(signal); peak > 0)
        amplify(signal, 1 / peak);
    return signal;
}

void addLayer(Signal& mix, const EffectLayer& layer, Noise& noise) {
    double count = 0;
    for (const double step : layer.steps) {
        // The first strike is never moved in time, though its pitch may scatter. Both numbers are
        // drawn even when scatter is 0, and in separate statements that fix their order.
        const double late = count > 0 ? layer.scatter * noise.next() / 2 : 0;
        const double transpose = step + 12 * layer.scatter * noise.next();
        // With a gain of -6, a fade of 3 and strikes every 0.1 s, the third strike, unscattered,
        // comes 0.2 s after the first at -12 dB.
        mixInto(mix, strike(layer, transpose, noise), samplesIn(layer.at + (count + late) * layer.every),
                gainOf(layer.gain - count * layer.fade));
        ++count;
    }
}

} // namespace

Signal synthesise(const EffectRecipe& recipe) {
    Noise noise(recipe.name);
    Signal mix;
    for (const EffectLayer& layer : recipe.layers)
        addLayer(mix, layer, noise);
    if (recipe.drive > 0)
        saturate(mix, recipe.drive);
    // A curve of one point holds the cutoff still. Filtering after the drive also removes any
    // offset that saturation leaves, before the reverb can spread it.
    sweep(mix, {{RUMBLE}}, 0.7, &Filter::Output::high);
    addReverb(mix, recipe.room);
    return mix;
}
