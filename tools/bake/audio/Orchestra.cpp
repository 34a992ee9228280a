#include "bake/audio/Orchestra.h"

#include "bake/Files.h"
#include "bake/Problems.h"
#include "bake/Text.h"
#include "bake/audio/Workbench.h"

#include <fluidsynth.h>

#include <memory>
#include <mutex>

namespace {

constexpr char INSTRUMENTS[] = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// The synthesiser's own step: its player reads the score between two such blocks.
constexpr int BLOCK = 64;

/// However a score ends, its performance stops this long after it should have.
constexpr double GRACE_SECONDS = 60;

/// abc2midi plays on past its complaints, which read "Error in line-char 12-4 : what is wrong".
void heedComplaints(const std::string& printed, const std::string& file) {
    for (const std::string& line : Text::split(printed, "\n")) {
        if (!line.starts_with("Error") && !line.starts_with("Warning"))
            continue;
        const std::vector<std::string> words = Text::split(line, " -");
        const double number = words.size() > 4 ? Text::number(words[4]).value_or(1) : 1;
        throw SourceError({file, static_cast<int>(number)}, "abc2midi: " + line);
    }
}

/// The synthesiser's notes and warnings would only crowd the build's output; its errors still go to standard error.
void hushChatter() {
    static std::once_flag hushed;
    std::call_once(hushed, [] {
        for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
    });
}

template <auto release>
struct Releaser {
    template <typename T>
    void operator()(T* thing) const {
        release(thing);
    }
};
using Settings = std::unique_ptr<fluid_settings_t, Releaser<delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, Releaser<delete_fluid_synth>>;
using Player = std::unique_ptr<fluid_player_t, Releaser<delete_fluid_player>>;

Settings settingsForTunes() {
    Settings settings{new_fluid_settings()};
    if (!settings)
        throw std::runtime_error("FluidSynth has no settings");
    fluid_settings_t* s = settings.get();
    // The player keeps time by the samples rendered, not by the clock, and so plays as fast as it can.
    fluid_settings_setstr(s, "player.timing-source", "sample");
    fluid_settings_setint(s, "synth.lock-memory", 0);
    fluid_settings_setnum(s, "synth.sample-rate", SAMPLE_RATE);
    // Only the samples that the score plays are decoded.
    fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(s, "synth.chorus.active", 0);
    fluid_settings_setnum(s, "synth.reverb.room-size", 0.65);
    fluid_settings_setnum(s, "synth.reverb.damp", 0.35);
    fluid_settings_setnum(s, "synth.reverb.width", 0.9);
    fluid_settings_setnum(s, "synth.reverb.level", 0.7);
    return settings;
}

Recording render(const std::string& midiFile, double seconds) {
    hushChatter();
    const Settings settings = settingsForTunes();
    const Synth synth{new_fluid_synth(settings.get())};
    if (!synth)
        throw std::runtime_error("FluidSynth cannot start");
    if (fluid_synth_sfload(synth.get(), INSTRUMENTS, 1) == FLUID_FAILED)
        throw std::runtime_error(std::string("FluidSynth cannot load the instrument bank ") + INSTRUMENTS);
    const Player player{new_fluid_player(synth.get())};
    if (!player || fluid_player_add(player.get(), midiFile.c_str()) != FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK)
        throw std::runtime_error("FluidSynth cannot play the tune");

    const std::size_t longest = samplesIn(seconds + GRACE_SECONDS);
    Recording recording{{Signal(), Signal()}};
    std::vector<float> block(2 * BLOCK);
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        if (recording.length() >= longest)
            throw std::runtime_error("FluidSynth plays on past the tune's end");
        if (fluid_synth_write_float(synth.get(), BLOCK, block.data(), 0, 2, block.data(), 1, 2) != FLUID_OK)
            throw std::runtime_error("FluidSynth fails while playing");
        for (int i = 0; i < BLOCK; ++i) {
            recording.channels[0].push_back(block[2 * i]);
            recording.channels[1].push_back(block[2 * i + 1]);
        }
    }
    return recording;
}

Recording play(const Tune& tune, const std::string& file) {
    const Workbench bench;
    Files::write(bench.path("tune.abc"), tune.abc);
    heedComplaints(bench.run({"abc2midi", "tune.abc", "-o", "tune.mid"}), file);
    return render(bench.path("tune.mid"), tune.seconds);
}

} // namespace

Recording perform(const Tune& tune, const std::string& file) {
    Recording recording = play(tune, file);
    switch (tune.ending) {
    case Tune::Ending::Loop: recording.foldIntoLoop(samplesIn(tune.seconds)); break;
    case Tune::Ending::Cut: recording.cutAt(samplesIn(tune.seconds)); break;
    case Tune::Ending::Ring: recording.trim(); break;
    }
    return recording;
}
