/*
 * Holds the sounds that a call can be spelled with, and finds them by letter. Fields that an entry
 * leaves out keep the defaults of Phoneme, and two of those carry meaning. Without seconds an
 * entry counts as a vowel, and so M and H are vowels, held for as long as the mood says, whereas m
 * and h have lengths of their own. Without formants it takes the mouth's shape from a neighbour.
 */
#include "bake/audio/Phonemes.h"

namespace {

// clang-format off
constexpr Phoneme PHONEMES[] = {
    {.letter = 'a', .formants = {760, 1220, 2550}, .voice = 1},
    {.letter = 'e', .formants = {520, 1820, 2500}, .voice = 0.9},
    {.letter = 'i', .formants = {300, 2220, 2950}, .voice = 0.7},
    {.letter = 'o', .formants = {500, 860, 2450}, .voice = 0.9},
    {.letter = 'u', .formants = {330, 820, 2280}, .voice = 0.7},
    {.letter = 'U', .formants = {600, 1230, 2420}, .voice = 0.9},
    {.letter = 'R', .formants = {460, 1280, 1650}, .voice = 0.8},
    {.letter = 'M', .formants = {250, 1050, 2200}, .voice = 0.55},
    {.letter = 'H', .breath = 0.3},
    {.letter = 'y', .formants = {270, 2200, 3000}, .voice = 0.5, .seconds = 0.05},
    {.letter = 'w', .formants = {300, 640, 2200}, .voice = 0.5, .seconds = 0.055},
    {.letter = 'l', .formants = {340, 1150, 2800}, .voice = 0.5, .seconds = 0.045},
    {.letter = 'r', .formants = {340, 1100, 1450}, .voice = 0.55, .seconds = 0.05},
    {.letter = 'm', .formants = {250, 950, 2150}, .voice = 0.35, .seconds = 0.06},
    {.letter = 'n', .formants = {250, 1500, 2600}, .voice = 0.35, .seconds = 0.055},
    {.letter = 'h', .breath = 0.28, .seconds = 0.055},
    {.letter = 's', .hiss = 0.14, .hissHertz = 6500, .seconds = 0.075},
    {.letter = 'S', .hiss = 0.2, .hissHertz = 3200, .seconds = 0.08},
    {.letter = 'f', .breath = 0.06, .hiss = 0.06, .hissHertz = 4800, .seconds = 0.065},
    {.letter = 'z', .formants = {260, 1500, 2600}, .voice = 0.3, .hiss = 0.1, .hissHertz = 5800, .seconds = 0.06},
    {.letter = 'p', .breath = 0.2, .hiss = 0.2, .hissHertz = 900, .closure = 0.04, .seconds = 0.02},
    {.letter = 't', .breath = 0.1, .hiss = 0.28, .hissHertz = 4400, .closure = 0.035, .seconds = 0.025},
    {.letter = 'k', .breath = 0.15, .hiss = 0.28, .hissHertz = 2100, .closure = 0.035, .seconds = 0.03},
    {.letter = 'b', .formants = {220, 800, 2100}, .voice = 0.5, .hiss = 0.1, .hissHertz = 800, .closure = 0.025, .seconds = 0.015},
    {.letter = 'd', .formants = {220, 1700, 2600}, .voice = 0.5, .hiss = 0.15, .hissHertz = 3800, .closure = 0.025, .seconds = 0.015},
    {.letter = 'g', .formants = {220, 1750, 2100}, .voice = 0.5, .hiss = 0.18, .hissHertz = 1900, .closure = 0.025, .seconds = 0.02},
    {.letter = ',', .seconds = 0.11},
};
// clang-format on

} // namespace

// Case matters: s and S are different sounds. The result points into a constant table, so it stays
// valid throughout and nobody has to free it.
const Phoneme* findPhoneme(char letter) {
    // The first match wins, so a second entry for the same letter would never be found.
    for (const Phoneme& phoneme : PHONEMES)
        if (phoneme.letter == letter)
            return &phoneme;
    // A space ends up here, as it has no entry; callers must deal with it themselves. A comma does
    // have one, a silence of 0.11 s.
    return nullptr;
}
