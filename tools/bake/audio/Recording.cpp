/*
 * Measures how loud a sound is to the ear, and sets its strength and length. Both loudness
 * measures weigh the channels alike, then slide a window over the power and keep the loudest
 * place. A caller measures first and hands the figure to level, which refuses silence and clipping
 * before it changes a sample.
 */
#include "bake/audio/Recording.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double SILENCE = -70;
/// Leaves room for the overshoot of lossy encoding.
constexpr double CEILING = 0.94;
constexpr double MOMENT = 0.2;
constexpr double CUT_FADE = 0.015;
constexpr double DIED_AWAY = -54;

/// The power of each instant, with rumble left out and the treble counted 4 dB higher.
std::vector<double> heardPower(const Recording& recording) {
    const double trebleLift = gainOf(4) - 1;
    std::vector<double> power(recording.length());
    for (const Signal& channel : recording.channels) {
        Filter rumble(40, 0.5);
        Filter treble(1500, 0.5);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const double audible = rumble.pass(channel[i]).high;
            const Filter::Output split = treble.pass(audible);
            const double heard = audible + trebleLift * (split.high + split.band / 2);
            power[i] += heard * heard / static_cast<double>(recording.channels.size());
        }
    }
    return power;
}

double loudestStretch(const Recording& recording, std::size_t window) {
    const std::vector<double> power = heardPower(recording);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        // The running sum takes in the newest instant and drops the one that leaves the window. A
        // sound shorter than the window is still divided by the whole window, so a steady 0.1 s
        // tone measures 3 dB lower over 0.2 s.
        energy += power[i] - (i >= window ? power[i - window] : 0);
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / static_cast<double>(window));
}

} // namespace

float Recording::peak() const {
    float highest = 0;
    for (const Signal& channel : channels)
        highest = std::max(highest, peakOf(channel));
    return highest;
}

double Recording::averageLoudness() const {
    return loudestStretch(*this, length());
}

double Recording::momentaryLoudness() const {
    return loudestStretch(*this, samplesIn(MOMENT));
}

void Recording::level(double measured, double wanted) {
    // Pure silence measures as minus infinity, the logarithm of zero, which the finite check
    // catches.
    if (!std::isfinite(measured) || measured < SILENCE)
        throw SoundFault("is silent");
    const double gain = gainOf(wanted - measured);
    // A peak of 0.5 with a gain of 2 reaches 1.0, which is 0.54 dB over the ceiling and is
    // reported as 1 dB.
    const double excess = 20 * std::log10(peak() * gain / CEILING);
    if (excess > 0)
        throw SoundFault("clips: its peak is " + std::to_string(std::lround(std::ceil(excess))) + " dB too high");
    for (Signal& channel : channels)
        amplify(channel, gain);
}

void Recording::foldIntoLoop(std::size_t loopLength) {
    for (Signal& channel : channels) {
        // With a loop of 100 samples, sample 250 lands on sample 50, so a long tail may wrap
        // several times.
        for (std::size_t i = loopLength; i < channel.size(); ++i)
            channel[i % loopLength] += channel[i];
        channel.resize(loopLength);
    }
}

void Recording::cutAt(std::size_t newLength) {
    for (Signal& channel : channels) {
        channel.resize(newLength);
        fadeOut(channel, CUT_FADE);
    }
}

void Recording::trim() {
    const double floor = peak() * gainOf(DIED_AWAY);
    const auto heardAt = [&](std::size_t i) {
        return std::ranges::any_of(channels, [&](const Signal& channel) { return std::abs(channel[i]) > floor; });
    };
    std::size_t end = length();
    while (end > 0 && !heardAt(end - 1))
        --end;
    // The extra length gives the fade room after the last heard sample, which therefore keeps its
    // strength. Near the end of the recording, the resize supplies zeros for it.
    cutAt(end + samplesIn(CUT_FADE));
}
