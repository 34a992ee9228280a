/*
 * Reads parsed tables into the recipes, speakers and moods that the synthesisers take. Each table
 * is wrapped in a Settings, which overwrites the defaults of a fresh struct with whatever the
 * table gives and remembers each key it was asked for. The closing call to finish compares the
 * table with those keys, so it must come after the last read. Errors are raised at the value
 * concerned, or at the table if a required key is missing.
 */
#include "bake/audio/Recipes.h"

#include "bake/Text.h"
#include "bake/audio/Phonemes.h"
#include "bake/clips/Value.h"

#include <algorithm>

namespace {

// Both ends are allowed, so a share may be exactly 0 or 1.
struct Range {
    double least;
    double most;
};

constexpr Range SHARE = {0, 1};
constexpr Range FACTOR = {0.5, 2};
constexpr Range DELAY = {0, 10};
constexpr Range DURATION = {0.005, 10};
constexpr Range HERTZ = {1, 20000};
constexpr Range SEMITONES = {-48, 48};
constexpr Range DECIBELS = {-120, 40};
constexpr Range STRENGTH = {0, 20};
constexpr int MOST_REPEATS = 64;

/// In the order of EffectLayer::Wave.
constexpr std::string_view WAVES[] = {"sine",  "triangle", "square", "saw",    "chime",
                                      "metal", "string",   "noise",  "crackle"};

double numberIn(const Value& value, Range range) {
    const double number = value.number();
    if (number < range.least || number > range.most)
        value.fail(Text::quoted(value.key) + " lies between " + Text::of(range.least) + " and " + Text::of(range.most));
    return number;
}

/// Reads a table's settings, each only if it is there, and at the end objects to those that nobody asked for.
class Settings {
public:
    explicit Settings(const Value& table) : myTable(table) {}

    // The key is noted even when the table lacks it. Settings must be looked up through here, or
    // finish would reject them as unknown.
    const Value* find(std::string_view key) {
        myKnown.push_back(key);
        return myTable.find(key);
    }

    const Value& require(std::string_view key) {
        const Value* value = find(key);
        if (value == nullptr)
            myTable.fail(Text::quoted(key) + " is missing");
        return *value;
    }

    // A missing key leaves the number alone, which is how the defaults written in the structs
    // survive.
    void read(std::string_view key, double& number, Range range) {
        if (const Value* value = find(key))
            number = numberIn(*value, range);
    }

    void read(std::string_view key, std::vector<double>& numbers, Range range) {
        const Value* value = find(key);
        if (value == nullptr)
            return;
        // Given numbers replace the default list and do not extend it.
        numbers.clear();
        // A lone number counts as a list of one, so pitch = 440 means the same as pitch = [440].
        for (const Value& item : value->kind == Value::Kind::List ? value->items : std::vector{*value})
            numbers.push_back(numberIn(item, range));
        if (numbers.empty())
            value->fail(Text::quoted(key) + " takes at least one number");
    }

    // The rate comes first and is at least 1 Hz. The range passed in is for the depth alone, as
    // vibrato counts it in semitones and tremolo as a share.
    void read(std::string_view key, Wobble& wobble, Range depth) {
        const Value* value = find(key);
        if (value == nullptr)
            return;
        if (value->list().size() != 2)
            value->fail(Text::quoted(key) + " takes [hertz, depth]");
        wobble = {numberIn(value->items[0], HERTZ), numberIn(value->items[1], depth)};
    }

    void finish() const {
        for (const Value& entry : myTable.table()) {
            if (std::ranges::count(myKnown, entry.key) == 0)
                entry.fail("unknown setting " + Text::quoted(entry.key));
        }
    }

private:
    // Only a reference is kept, so the table must outlive this object.
    const Value& myTable;
    // These are views, not copies. Pass keys that live on, such as literals.
    std::vector<std::string_view> myKnown;
};

EffectLayer::Wave waveOf(const Value& name) {
    const auto* found = std::ranges::find(WAVES, name.text());
    if (found == std::end(WAVES))
        name.fail("there is no wave " + Text::quoted(name.text()));
    // The position in the list becomes the enum's value: square, at index 2, is Wave::Square. A
    // new wave must go in the same place in both.
    return static_cast<EffectLayer::Wave>(found - std::begin(WAVES));
}

EffectLayer layerOf(const Value& table) {
    Settings settings(table);
    EffectLayer layer{.wave = waveOf(settings.require("wave"))};
    settings.read("pitch", layer.pitch.points, HERTZ);
    settings.read("at", layer.at, DELAY);
    settings.read("length", layer.length, DURATION);
    // The length must be read first, as it is the limit here: a layer of 0.1 s refuses an attack
    // of 0.2 s. The default attack of 0.002 s fits even the shortest length, 0.005 s.
    settings.read("attack", layer.attack, {0, layer.length});
    settings.read("decay", layer.decay, STRENGTH);
    settings.read("gain", layer.gain, DECIBELS);
    settings.read("lowpass", layer.lowpass.points, HERTZ);
    settings.read("bandpass", layer.bandpass.points, HERTZ);
    settings.read("highpass", layer.highpass.points, HERTZ);
    settings.read("q", layer.q, {0.1, 50});
    settings.read("vibrato", layer.vibrato, SEMITONES);
    settings.read("tremolo", layer.tremolo, SHARE);
    settings.read("drive", layer.drive, STRENGTH);
    // Resizing fills up with zeros, so a repeat of 3 gives steps of 0, 0, 0: three strikes at the
    // same pitch. Steps are read afterwards and, if given, replace these, count included.
    if (const Value* repeat = settings.find("repeat"))
        layer.steps.resize(static_cast<std::size_t>(repeat->whole(1, MOST_REPEATS)));
    settings.read("steps", layer.steps, SEMITONES);
    settings.read("every", layer.every, DELAY);
    settings.read("fade", layer.fade, DECIBELS);
    settings.read("scatter", layer.scatter, SHARE);
    settings.finish();
    return layer;
}

} // namespace

// The table's key becomes the name from which the noise is made, so renaming an effect can change
// its sound. The order of the layers counts too, since they draw from the same noise.
EffectRecipe Recipes::effect(const Value& table) {
    Settings settings(table);
    EffectRecipe recipe{.name = table.key};
    for (const Value& layer : settings.require("layers").list())
        recipe.layers.push_back(layerOf(layer));
    settings.read("drive", recipe.drive, STRENGTH);
    settings.read("room", recipe.room, SHARE);
    settings.read("level", recipe.level, DECIBELS);
    settings.finish();
    return recipe;
}

Speaker Recipes::speaker(const Value& table) {
    Settings settings(table);
    Speaker speaker;
    settings.read("pitch", speaker.pitch, {50, 800});
    settings.read("throat", speaker.throat, FACTOR);
    settings.read("range", speaker.range, FACTOR);
    settings.read("pace", speaker.pace, FACTOR);
    settings.read("breath", speaker.breath, SHARE);
    settings.read("rasp", speaker.rasp, SHARE);
    settings.finish();
    return speaker;
}

Mood Recipes::mood(const Value& table) {
    Settings settings(table);
    Mood mood;
    // The contour is a curve in semitones; a single number makes it flat.
    settings.read("contour", mood.contour.points, SEMITONES);
    settings.read("beat", mood.beat, DURATION);
    settings.read("last", mood.last, DURATION);
    settings.read("lilt", mood.lilt, SEMITONES);
    settings.read("effort", mood.effort, SHARE);
    settings.read("breath", mood.breath, SHARE);
    settings.read("rasp", mood.rasp, SHARE);
    settings.read("quaver", mood.quaver, SEMITONES);
    settings.read("room", mood.room, SHARE);
    settings.read("level", mood.level, DECIBELS);
    settings.finish();
    return mood;
}

// Checks the letters and returns the text unchanged, spaces included. Spaces are let through
// because they have no phoneme. Capitals are not folded, so A is refused although a is known.
std::string Recipes::syllables(const Value& text) {
    for (const char letter : text.text()) {
        if (letter != ' ' && findPhoneme(letter) == nullptr)
            text.fail("nobody can say " + Text::quoted({&letter, 1}));
    }
    return text.text();
}
