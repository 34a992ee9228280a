#pragma once

#include "bake/audio/VoiceSynth.h"

#include <array>

/// How the throat and the mouth stand at one instant.
struct Posture {
    std::array<double, 3> formants = {};
    double pitch = 0; ///< in Hz
    double voice = 0;
    double breath = 0;
    double hiss = 0;
    double hissHertz = 0;
};

/// Plans a call: one posture for each sample, gliding from letter to letter along the mood's contour.
std::vector<Posture> articulate(const VoiceCall& call, Noise& noise);
