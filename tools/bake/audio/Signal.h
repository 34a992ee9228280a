#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

// The small parts that every synthesiser here is built from.

constexpr int SAMPLE_RATE = 44100;
constexpr double TURN = 2 * std::numbers::pi;

/// One channel of sound; full scale is 1.
using Signal = std::vector<float>;

std::size_t samplesIn(double seconds);
double secondsIn(std::size_t samples);
double gainOf(double decibels);
double ratioOf(double semitones);

float peakOf(const Signal& signal);
void amplify(Signal& signal, double gain);
/// Adds `part` from `start` on, and grows `whole` to hold it.
void mixInto(Signal& whole, const Signal& part, std::size_t start, double gain);
void fadeOut(Signal& signal, double seconds);
/// Rounds off the peaks, more as `drive` rises above 1, and leaves the highest at full scale.
void saturate(Signal& signal, double drive);

/// Values spread evenly over the length of a sound.
struct Curve {
    std::vector<double> points;

    bool empty() const { return points.empty(); }
    /// `progress` runs from 0 to 1.
    double at(double progress) const;
    /// For frequencies, which the ear hears as ratios.
    double glideAt(double progress) const;
};

/// White noise that follows from a name alone, so that every bake gives the same sound.
class Noise {
public:
    explicit Noise(std::string_view seed);

    /// From -1 to 1.
    double next();

private:
    std::uint32_t myState = 2166136261U;
};

/// A two-pole filter that stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    Filter() = default;
    Filter(double hertz, double q) { tune(hertz, q); }

    void tune(double hertz, double q);
    Output pass(double input);

private:
    double myWarp = 0;
    double myDamping = 1;
    double myBand = 0;
    double myLow = 0;
};
