#include "bake/audio/Orchestra.h"

#include "bake/Files.h"
#include "bake/Problems.h"
#include "bake/Text.h"
#include "bake/audio/Encoding.h"
#include "bake/audio/Workbench.h"

namespace {

constexpr char INSTRUMENTS[] = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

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

Recording play(const Tune& tune, const std::string& file) {
    const Workbench bench;
    Files::write(bench.path("tune.abc"), tune.abc);
    heedComplaints(bench.run({"abc2midi", "tune.abc", "-o", "tune.mid"}), file);

    // An empty file of commands keeps FluidSynth from reading the user's own.
    Files::write(bench.path("commands"), "");
    // clang-format off
    bench.run({"fluidsynth", "-niq", "-f", "commands", "-r", std::to_string(SAMPLE_RATE),
               "-o", "synth.dynamic-sample-loading=1", "-o", "synth.chorus.active=0",
               "-o", "synth.reverb.room-size=0.65", "-o", "synth.reverb.damp=0.35",
               "-o", "synth.reverb.width=0.9", "-o", "synth.reverb.level=0.7",
               "-T", "raw", "-O", "float", "-F", "tune.f32", INSTRUMENTS, "tune.mid"});
    // clang-format on
    return Encoding::fromRaw(Files::read(bench.path("tune.f32")), 2);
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
