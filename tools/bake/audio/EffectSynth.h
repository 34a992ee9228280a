#pragma once

#include "bake/audio/Signal.h"

#include <string>

/// A regular waver of pitch or of volume.
struct Wobble {
    double hertz = 0;
    double depth = 0;
};

/// One ingredient of an effect. assets/sounds/README.md explains each setting.
struct EffectLayer {
    enum class Wave { Sine, Triangle, Square, Saw, Chime, Metal, String, Noise, Crackle };

    Wave wave = Wave::Sine;
    Curve pitch = {{440}};
    double at = 0;
    double length = 0.2;
    double attack = 0.002;
    double decay = 2;
    double gain = 0;
    Curve lowpass;
    Curve bandpass;
    Curve highpass;
    double q = 0.8;
    Wobble vibrato;
    Wobble tremolo;
    double drive = 0;
    std::vector<double> steps = {0}; ///< one strike each, this many semitones above the pitch
    double every = 0.1;
    double fade = 0;
    double scatter = 0;
};

struct EffectRecipe {
    std::string name;
    std::vector<EffectLayer> layers;
    double drive = 0;
    double room = 0;
    double level = 0;
};

/// Mixes a recipe's layers, at no particular loudness.
Signal synthesise(const EffectRecipe& recipe);
