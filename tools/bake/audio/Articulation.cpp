#include "bake/audio/Articulation.h"

#include "bake/audio/Phonemes.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// How long each part takes to get most of the way to a new position, in seconds.
constexpr double MOUTH_LAG = 0.02;
constexpr double PITCH_LAG = 0.018;
constexpr double AIR_LAG = 0.008;
constexpr double RELEASE = 0.06;

// No two takes are alike: each strays by up to this much.
constexpr double TAKE_SEMITONES = 1.3;
constexpr double TAKE_PACE = 0.1;

constexpr double QUAVER_HERTZ = 7;
/// The share of its strength that the voice has lost by the end of the last vowel.
constexpr double TRAILING_OFF = 0.75;
constexpr std::array<double, 3> RESTING_MOUTH = {500, 1500, 2500};

struct Gesture {
    Phoneme phoneme;
    double seconds = 0;
    double lift = 0; ///< semitones above the contour
    bool last = false;
};

bool isVowel(char letter) {
    return findPhoneme(letter)->isVowel();
}

void addSyllable(std::vector<Gesture>& gestures, const std::string& syllable, double seconds, double lift) {
    const auto vowels = static_cast<double>(std::ranges::count_if(syllable, isVowel));
    for (const char letter : syllable) {
        const Phoneme& phoneme = *findPhoneme(letter);
        if (phoneme.closure > 0 && !gestures.empty())
            gestures.push_back({.phoneme = {.seconds = phoneme.closure}, .seconds = phoneme.closure, .lift = lift});
        // A doubled vowel is longer, but not twice as long.
        gestures.push_back({phoneme, phoneme.isVowel() ? seconds / std::sqrt(vowels) : phoneme.seconds, lift});
    }
}

/// Letters with no shape of their own take that of the next that has one, or else of the one before.
void shapeMouth(std::vector<Gesture>& gestures) {
    const auto shaped = [](const Gesture& gesture) { return gesture.phoneme.formants[0] > 0; };
    std::array<double, 3> before = RESTING_MOUTH;
    for (auto gesture = gestures.begin(); gesture != gestures.end(); ++gesture) {
        const auto next = std::find_if(gesture, gestures.end(), shaped);
        before = gesture->phoneme.formants = next == gestures.end() ? before : next->phoneme.formants;
    }
}

std::vector<Gesture> gesturesOf(const VoiceCall& call, Noise& noise) {
    const double slowness = (1 + TAKE_PACE * noise.next()) / call.speaker.pace;
    std::vector<Gesture> gestures;
    std::istringstream syllables(call.syllables);
    double stress = 1;
    for (std::string syllable; syllables >> syllable; stress = -stress) {
        const double seconds = syllables.eof() ? call.mood.last : call.mood.beat * (1 + stress / 6);
        addSyllable(gestures, syllable, seconds * slowness, call.mood.lilt * (stress + noise.next() / 2));
    }
    const auto lastVowel = std::find_if(gestures.rbegin(), gestures.rend(),
                                        [](const Gesture& gesture) { return gesture.phoneme.isVowel(); });
    if (lastVowel != gestures.rend())
        lastVowel->last = true;
    gestures.push_back({.seconds = RELEASE});
    shapeMouth(gestures);
    return gestures;
}

void approach(double& value, double target, double lag) {
    value += (target - value) / (lag * SAMPLE_RATE);
}

void approach(Posture& posture, const Posture& target) {
    for (std::size_t i = 0; i < posture.formants.size(); ++i)
        approach(posture.formants[i], target.formants[i], MOUTH_LAG);
    approach(posture.pitch, target.pitch, PITCH_LAG);
    approach(posture.voice, target.voice, AIR_LAG);
    approach(posture.breath, target.breath, AIR_LAG);
    approach(posture.hiss, target.hiss, AIR_LAG);
    if (target.hiss > 0)
        posture.hissHertz = target.hissHertz;
}

/// Where a gesture wants everything but the pitch, `along` of the way through it.
Posture aimOf(const Gesture& gesture, double along, const VoiceCall& call) {
    const Phoneme& phoneme = gesture.phoneme;
    const double strength = gesture.last ? 1 - TRAILING_OFF * along * along : 1;
    const double breathiness = (call.speaker.breath + call.mood.breath) / 2;
    Posture aim = {
        .formants = phoneme.formants,
        .voice = phoneme.voice * strength,
        .breath = (phoneme.breath + phoneme.voice * breathiness) * strength,
        .hiss = phoneme.hiss,
        .hissHertz = phoneme.hissHertz,
    };
    for (double& formant : aim.formants)
        formant /= call.speaker.throat;
    // The jaw drops in a shout.
    aim.formants[0] *= 1 + (call.mood.effort - 0.5) / 4;
    return aim;
}

} // namespace

std::vector<Posture> articulate(const VoiceCall& call, Noise& noise) {
    const std::vector<Gesture> gestures = gesturesOf(call, noise);
    const double keynote = call.speaker.pitch * ratioOf(TAKE_SEMITONES * noise.next());
    // The contour is spent on what is voiced, so that a hiss or a pause swallows none of it.
    double voicedSeconds = 0;
    for (const Gesture& gesture : gestures)
        voicedSeconds += gesture.phoneme.voice > 0 ? gesture.seconds : 0;

    std::vector<Posture> postures;
    Posture posture;
    double progress = 0;
    for (const Gesture& gesture : gestures) {
        const std::size_t count = samplesIn(gesture.seconds);
        for (std::size_t i = 0; i < count; ++i) {
            Posture aim = aimOf(gesture, secondsIn(i) / gesture.seconds, call);
            const double quaver = call.mood.quaver * std::sin(TURN * QUAVER_HERTZ * secondsIn(postures.size()));
            aim.pitch =
                keynote * ratioOf(call.speaker.range * (call.mood.contour.at(progress) + gesture.lift) + quaver);
            if (postures.empty())
                posture = {.formants = aim.formants, .pitch = aim.pitch, .hissHertz = aim.hissHertz};
            approach(posture, aim);
            postures.push_back(posture);
            if (gesture.phoneme.voice > 0)
                progress += secondsIn(1) / voicedSeconds;
        }
    }
    return postures;
}
