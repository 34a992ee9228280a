/*
 * Plans the baking of music, effects and voices as jobs. A job carries a name, its places in the
 * sources, a text that stands for its inputs, and a closure that does the slow work. Parsing and
 * checking happen while planning, so a mistake in a source is found before any sound is made. The
 * closures hold copies of what was parsed and can therefore run after the parsed files are gone.
 * When one runs, it synthesises, levels and encodes, in that order.
 */
#include "bake/audio/AudioBaker.h"

#include "bake/Files.h"
#include "bake/Text.h"
#include "bake/audio/Encoding.h"
#include "bake/audio/Orchestra.h"
#include "bake/audio/Recipes.h"
#include "bake/clips/Value.h"

namespace {

// A version heads the text that stands for a job's inputs. The synthesis code and the loudness
// targets below are not part of that text, so raise the version when a change to them alters the
// sound.
constexpr char MUSIC_VERSION[] = "music 1\n";
constexpr char EFFECT_VERSION[] = "effect 1\n";
constexpr char VOICE_VERSION[] = "voice 2\n";

// Music lies under everything else, even the softest click.
constexpr double MUSIC_LOUDNESS = -24;
constexpr double EFFECT_LOUDNESS = -15;
constexpr double VOICE_LOUDNESS = -16;

constexpr char VOICES_FILE[] = "sounds/voices.toml";

using Kind = SoundAsset::Kind;

Product productOf(const Recording& recording, Kind kind) {
    // Effects stay raw so that the first blow of a battle has nothing to decode.
    const std::string format = kind == Kind::Effect ? "wav" : "ogg";
    return {SoundAsset{.kind = kind, .milliseconds = 1000 * secondsIn(recording.length())}, "." + format,
            Encoding::encode(recording, format)};
}

// Trimming comes before measuring, so the loudness is that of the sound as it will be encoded.
Product oneShotOf(Signal signal, Kind kind, double loudness) {
    Recording recording{{std::move(signal)}};
    recording.trim();
    recording.level(recording.momentaryLoudness(), loudness);
    return productOf(recording, kind);
}

/// All that a value says, without its layout and comments: editing one sound rebakes none of its neighbours.
std::string substanceOf(const Value& value) {
    // The braces show where a value's items end, so moving an item to another level changes the
    // text. A key a with content 1 and no items gives a=1{}.
    std::string text = value.key + "=" + value.content + "{";
    for (const Value& item : value.items)
        text += substanceOf(item);
    return text + "}";
}

// A missing key is reported at the asker, where the wrong name was written, and not at the table
// that was searched. The failure throws, so the entry is never null at the return.
const Value& entryOf(const Value& table, const std::string& key, const Value& asker) {
    const Value* entry = table.find(key);
    if (entry == nullptr)
        asker.fail("there is no " + Text::quoted(key) + " in " + (table.key.empty() ? "this file" : table.key));
    return *entry;
}

Job tuneJob(const Sources& sources, const std::string& file) {
    const Tune tune = Tune::parse(sources.read(file), file);
    return {Files::stem(file), {file}, MUSIC_VERSION + tune.abc, [tune, file] {
                Recording recording = perform(tune, file);
                recording.level(recording.averageLoudness(), MUSIC_LOUDNESS);
                return productOf(recording, Kind::Music);
            }};
}

Job effectJob(const Value& table) {
    // The recipe is read as the closure is made, so a bad setting surfaces in planning. Its level
    // shifts the target in decibels: -3 aims at -15 - 3 = -18.
    return {table.key, table.place, EFFECT_VERSION + substanceOf(table), [recipe = Recipes::effect(table)] {
                return oneShotOf(synthesise(recipe), Kind::Effect, EFFECT_LOUDNESS + recipe.level);
            }};
}

Job voiceJob(const Value& entry, const Value& speaker, const Value& moods) {
    if (entry.table().size() != 1)
        entry.fail("a call is { mood = \"syllables\" }");
    const Value& said = entry.items.front();
    const Value& mood = entryOf(moods, said.key, entry);
    const VoiceCall call{entry.key, Recipes::speaker(speaker), Recipes::mood(mood), Recipes::syllables(said)};
    // A call depends on its speaker and its mood as well as its own entry, so all three go into
    // the text. Editing a mood thus changes the text of each call that uses it, and of no other.
    return {entry.key, entry.place, VOICE_VERSION + substanceOf(entry) + substanceOf(speaker) + substanceOf(mood),
            [call] { return oneShotOf(synthesise(call), Kind::Voice, VOICE_LOUDNESS + call.mood.level); }};
}

void planEffects(const Value& file, std::vector<Job>& jobs, Problems& problems) {
    for (const Value& table : file.table())
        problems.attempt(table.place, [&] { jobs.push_back(effectJob(table)); });
}

void planVoices(const Value& file, std::vector<Job>& jobs, Problems& problems) {
    file.allowOnly({"speakers", "moods", "calls"});
    const Value& moods = entryOf(file, "moods", file);
    for (const Value& calls : entryOf(file, "calls", file).table()) {
        // Calls are grouped under their speaker's name. An unknown speaker throws outside the
        // inner attempt and so ends the planning of this file, whereas bad calls are attempted one
        // by one.
        const Value& speaker = entryOf(entryOf(file, "speakers", file), calls.key, calls);
        for (const Value& entry : calls.table())
            problems.attempt(entry.place, [&] { jobs.push_back(voiceJob(entry, speaker, moods)); });
    }
}

} // namespace

std::vector<Job> AudioBaker::plan(const Sources& sources, Problems& problems) {
    std::vector<Job> jobs;
    for (const std::string& file : sources.list("music", ".abc"))
        problems.attempt({file}, [&] { jobs.push_back(tuneJob(sources, file)); });
    for (const std::string& file : sources.list("sounds", ".toml")) {
        // One file holds voices; any other table file in sounds is read as effects, with each
        // top-level entry an effect of its own.
        const auto planFile = file == VOICES_FILE ? planVoices : planEffects;
        problems.attempt({file}, [&] { planFile(Value::parse(sources.read(file), file), jobs, problems); });
    }
    return jobs;
}
