/*
 * Holds the arithmetic of sound: conversions of units, changes made to a signal in place, curves,
 * repeatable noise and a filter that can be swept. Noise and Filter carry state from one sample to
 * the next, so their calls must follow the order of the samples.
 */
#include "bake/audio/Signal.h"

#include <algorithm>
#include <cmath>

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

double secondsIn(std::size_t samples) {
    return static_cast<double>(samples) / SAMPLE_RATE;
}

double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double ratioOf(double semitones) {
    return std::exp2(semitones / 12);
}

float peakOf(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void amplify(Signal& signal, double gain) {
    for (float& sample : signal)
        sample *= static_cast<float>(gain);
}

void mixInto(Signal& whole, const Signal& part, std::size_t start, double gain) {
    whole.resize(std::max(whole.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        whole[start + i] += static_cast<float>(part[i] * gain);
}

void fadeOut(Signal& signal, double seconds) {
    // The last sample is multiplied by 0 and the ones before it by steadily more. A signal shorter
    // than the fade is faded over its whole length.
    const std::size_t count = std::min(samplesIn(seconds), signal.size());
    for (std::size_t i = 0; i < count; ++i)
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

void saturate(Signal& signal, double drive) {
    const double peak = peakOf(signal);
    // A silent signal has no peak to divide by.
    if (peak == 0)
        return;
    for (float& sample : signal)
        sample = static_cast<float>(std::tanh(sample / peak * drive) / std::tanh(drive));
}

namespace {

struct Stretch {
    double from;
    double to;
    double along;
};

// Finds the two points around a place on the curve, and the share of the way between them. With
// points 1, 3 and 5, a progress of 0.75 is place 1.5, which gives from 3, to 5 and along 0.5, so
// that at() answers 4. There must be at least one point.
Stretch stretchAt(const std::vector<double>& points, double progress) {
    const std::size_t last = points.size() - 1;
    const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(last);
    const auto index = static_cast<std::size_t>(place);
    return {points[index], points[std::min(index + 1, last)], place - static_cast<double>(index)};
}

} // namespace

double Curve::at(double progress) const {
    const auto [from, to, along] = stretchAt(points, progress);
    return from + (to - from) * along;
}

double Curve::glideAt(double progress) const {
    const auto [from, to, along] = stretchAt(points, progress);
    // Equal steps multiply by equal ratios: halfway from 100 to 400 is 200, not 250. Neither point
    // may be zero.
    return from * std::pow(to / from, along);
}

Noise::Noise(std::string_view seed) {
    for (const char letter : seed)
        myState = (myState ^ static_cast<unsigned char>(letter)) * 16777619U;
    // The shifts in next() would turn a state of zero into zero for ever.
    myState |= 1U;
}

double Noise::next() {
    myState ^= myState << 13U;
    myState ^= myState >> 17U;
    myState ^= myState << 5U;
    return myState / 2147483648.0 - 1;
}

void Filter::tune(double hertz, double q) {
    constexpr double HIGHEST = 0.45 * SAMPLE_RATE;
    // Only the coefficients change here. The state in myBand and myLow stays, so a sweep runs on
    // without a break.
    myWarp = std::tan(TURN / 2 * std::min(hertz, HIGHEST) / SAMPLE_RATE);
    myDamping = 1 / q;
}

Filter::Output Filter::pass(double input) {
    // The high output is solved first, from the input and both stored states, because band and low
    // each follow from the one before.
    const double high = (input - (myDamping + myWarp) * myBand - myLow) / (1 + myWarp * (myDamping + myWarp));
    const double band = myWarp * high + myBand;
    const double low = myWarp * band + myLow;
    myBand = band + myWarp * high;
    myLow = low + myWarp * band;
    return {low, band * myDamping, high};
}
