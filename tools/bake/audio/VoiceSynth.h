#pragma once

#include "bake/audio/Signal.h"

#include <string>

/// Whose throat it is. assets/sounds/README.md explains each setting here.
struct Speaker {
    double pitch = 200;
    double throat = 1;
    double range = 1;
    double pace = 1;
    double breath = 0;
    double rasp = 0;
};

/// How a call is delivered.
struct Mood {
    Curve contour = {{0}};
    double beat = 0.1;
    double last = 0.2;
    double lilt = 1;
    double effort = 0.5;
    double breath = 0;
    double rasp = 0;
    double quaver = 0;
    double room = 0.05;
    double level = 0;
};

struct VoiceCall {
    std::string name;
    Speaker speaker;
    Mood mood;
    std::string syllables; ///< separated by spaces; every letter is one of Phonemes.cpp
};

/// Sings a call through a model of the throat and mouth, at no particular loudness.
Signal synthesise(const VoiceCall& call);
