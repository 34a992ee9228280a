#pragma once

#include <array>

/// What the mouth does for one letter of a call.
struct Phoneme {
    char letter = ' ';
    std::array<double, 3> formants = {}; ///< of a grown man, in Hz; none when the mouth is shaped by its neighbour
    double voice = 0;
    double breath = 0;
    double hiss = 0;
    double hissHertz = 4000;
    double closure = 0; ///< seconds of silence before it
    double seconds = 0; ///< 0 for a vowel, which takes its length from the mood

    bool isVowel() const { return seconds == 0; }
};

/// Null for a letter that no speaker can say.
const Phoneme* findPhoneme(char letter);
