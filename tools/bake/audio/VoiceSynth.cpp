#include "bake/audio/VoiceSynth.h"

#include "bake/audio/Articulation.h"
#include "bake/audio/Reverb.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// The formants above the three that the mouth moves, of a grown man.
constexpr std::array<double, 3> HEAD_FORMANTS = {3450, 4400, 5400};
constexpr std::array<double, 6> BANDWIDTHS = {110, 120, 170, 250, 320, 450};
constexpr float BRIGHTENING = 0.9F;
constexpr double EVENING_WINDOW = 0.012;

/// The vocal folds: a puff of air each period, which ends more abruptly the harder the voice is pushed.
class Folds {
public:
    Folds(double effort, double rasp)
        : myOpenShare(0.8 - 0.35 * effort), mySoftness(0.85 - 0.6 * effort), myRasp(rasp) {}

    double next(double hertz, Noise& noise) {
        myPhase += hertz * myPeriodError / SAMPLE_RATE;
        if (myPhase >= 1) {
            myPhase -= 1;
            // A rough voice weakens every other puff, which is heard as a growl an octave below.
            myWeak = !myWeak;
            myPeriodError = 1 + (0.008 + 0.07 * myRasp) * noise.next();
            myStrength = (myWeak ? 1 - 0.7 * myRasp : 1) * (1 + (0.05 + 0.3 * myRasp) * noise.next());
        }
        const double open = myPhase / myOpenShare;
        const double flowChange = isOpen() ? open * (2 - 3 * open) : 0;
        mySmoothed += (1 - mySoftness) * (flowChange * myStrength - mySmoothed);
        return mySmoothed;
    }

    bool isOpen() const { return myPhase < myOpenShare; }

private:
    double myOpenShare;
    double mySoftness;
    double myRasp;
    double myPhase = 0;
    double myPeriodError = 1;
    double myStrength = 1;
    double mySmoothed = 0;
    bool myWeak = false;
};

/// The throat and the mouth: one resonance after another.
class Tract {
public:
    Tract(double throat, double blur) : myBlur(blur) {
        for (std::size_t i = 0; i < HEAD_FORMANTS.size(); ++i)
            tune(i + 3, HEAD_FORMANTS[i] / throat);
    }

    double pass(double sample, const Posture& posture) {
        // As singers do, keep the lowest formant above a high note, which would otherwise come out thin.
        tune(0, std::max(posture.formants[0], posture.pitch * 1.1));
        tune(1, posture.formants[1]);
        tune(2, posture.formants[2]);
        for (Filter& resonance : myResonances)
            sample = resonance.pass(sample).low;
        return sample;
    }

private:
    void tune(std::size_t index, double hertz) {
        myResonances[index].tune(hertz, hertz / (BANDWIDTHS[index] * myBlur));
    }

    std::array<Filter, BANDWIDTHS.size()> myResonances;
    double myBlur;
};

/// Lifts the upper formants, which tell one vowel from another, so that a call carries over the music.
void brighten(Signal& signal) {
    float before = 0;
    for (float& sample : signal)
        sample -= BRIGHTENING * std::exchange(before, sample);
}

/// Holds a signal at one strength. Resonances make some notes and vowels far louder than others; with that taken out,
/// the postures alone say how loud each letter is.
void evenOut(Signal& signal) {
    const double follow = 1 / (EVENING_WINDOW * SAMPLE_RATE);
    std::vector<double> powers(signal.size());
    double power = 0;
    for (std::size_t i = 0; i < signal.size(); ++i)
        powers[i] = power += follow * (signal[i] * signal[i] - power);
    for (std::size_t i = signal.size(); i-- > 0;) {
        power += follow * (powers[i] - power);
        signal[i] = static_cast<float>(signal[i] / std::sqrt(power + 1e-12));
    }
}

} // namespace

Signal synthesise(const VoiceCall& call) {
    Noise noise(call.name);
    const std::vector<Posture> postures = articulate(call, noise);

    Folds folds(call.mood.effort, std::min(1.0, call.speaker.rasp + call.mood.rasp));
    Tract voiceTract(call.speaker.throat, 1);
    Tract breathTract(call.speaker.throat, 2);
    Filter teeth;
    Signal voice;
    Signal breath;
    Signal hiss;
    for (const Posture& posture : postures) {
        voice.push_back(static_cast<float>(voiceTract.pass(folds.next(posture.pitch, noise), posture)));
        // Breath pulses with the folds, or it is heard as a separate noise behind the voice.
        const double air = noise.next() * (folds.isOpen() ? 1 : 1 - 0.7 * posture.voice);
        breath.push_back(static_cast<float>(breathTract.pass(air, posture)));
        teeth.tune(posture.hissHertz, 2.5);
        hiss.push_back(static_cast<float>(teeth.pass(noise.next()).band));
    }
    brighten(voice);
    for (Signal* source : {&voice, &breath, &hiss})
        evenOut(*source);

    Signal mix(postures.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const Posture& posture = postures[i];
        mix[i] = static_cast<float>(voice[i] * posture.voice + breath[i] * posture.breath + hiss[i] * posture.hiss);
    }
    saturate(mix, 0.5 + call.mood.effort);
    addReverb(mix, call.mood.room);
    return mix;
}
