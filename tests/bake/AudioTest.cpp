/*
 * Bakes tunes in ABC notation and effects and spoken calls in TOML, then measures the sounds that
 * come out. hear() decodes a baked file into samples, and pitchOf() and the loudness checks work
 * on those, so the tests judge what is heard and not the bytes of a file. Broken sources are baked
 * together, and their reports are compared by file and line.
 */
#include "bake/BakeFixture.h"
#include "bake/audio/Encoding.h"
#include "bake/audio/Tune.h"
#include "bake/audio/Workbench.h"

#include <algorithm>
#include <cmath>

namespace {

/// A bar lasts a second, and the music starts on line 7.
const std::string HEADER = "X:1\nM:2/4\nL:1/8\nQ:1/4=120\nK:C\nV:1\n";

const std::string VOICES =
    "[speakers]\nLow = { pitch = 110 }\nHigh = { pitch = 330 }\n"
    "[moods]\nflat = { last = 0.4, lilt = 0 }\nrising = { contour = [0, 0, 12, 12], last = 0.6 }\n";

class AudioTest : public BakeFixture {
protected:
    // Throws when the sound was not baked, so a test fails with its name and not on a null
    // pointer.
    const SoundAsset& sound(const std::string& name) const { return present(library->sound(name), name); }

    /// Decodes a baked sound, mixed down to mono.
    Recording hear(const std::string& name) const {
        const Workbench bench;
        bench.run({"sox", folder / ("library/" + sound(name).file), "-c", "1", "heard.f32"});
        // Raw samples carry no header, so the channel count given here must match the one that sox
        // was told to write.
        return Encoding::fromRaw(Files::read(bench.path("heard.f32")), 1);
    }

    /// The pitch at which the sound, around this moment, first repeats itself closely.
    double pitchOf(const std::string& name, double seconds) const {
        // Compares 0.03 seconds of the signal with itself, shifted by a lag. The sound must go on
        // for up to 800 samples past that stretch, or at() throws.
        const Signal signal = hear(name).channels[0];
        const auto likeness = [&](std::size_t lag) {
            double sum = 0;
            for (std::size_t i = samplesIn(seconds); i < samplesIn(seconds + 0.03); ++i)
                sum += signal.at(i) * signal.at(i + lag);
            return sum;
        };
        // Takes the first lag that is both close to a full match and a local peak. A later one
        // could be two periods long and give half the pitch. At 44100 samples a second, a lag of
        // 401 would mean about 110 Hz. Very short lags are left out, as a signal resembles itself
        // there anyway.
        for (std::size_t lag = 40; lag < 800; ++lag) {
            if (likeness(lag) > 0.8 * likeness(0) && likeness(lag) > likeness(lag + 1))
                return 1 / secondsIn(lag);
        }
        // Nothing repeated closely enough, as in noise.
        return 0;
    }
};

TEST(TuneTest, CountsEveryKindOfNote) {
    // The first three bars have four units each: 3/2 + 1/2 + a triplet of 2, then 2 + 2, then 1/4
    // + 1/4 + 1/2 + 1 + 2, where the grace note counts for nothing. Z3 adds three bars of rest,
    // which makes six seconds. Voice 2 gets there in two pieces, 2 + 4.
    const std::string music = "!mf!^c'3/2_B,/ (3ABc | [CEG]2- [C2E2G2] | {g}(A//B//c/) z .d2 | % remark\nZ3 |]\n";
    EXPECT_DOUBLE_EQ(Tune::parse(HEADER + music + "V:2\nZ2 |\nV:2\nZ4 |\n", "tune").seconds, 6);
}

TEST_F(AudioTest, ABrokenSourceFailsAtItsLine) {
    // The entries must stand in the order in which the bake reports them, since problem i is
    // compared with case i.
    const struct {
        std::string file, text, problem;
    } cases[] = {
        {"music/a.abc", HEADER + "C4 |\nC4 | C2D |\n", "8: bar 3 is 3 units long, not 4"},
        {"music/b.abc", HEADER + "C4 | C4 |\nV:2\nC4 |\n", "8: voice 2 has 1 bars, but voice 1 has 2"},
        {"music/c.abc", HEADER + "C4 |\n\nV:2\nC4 |\n", "9: a blank line"},
        {"music/d.abc", HEADER + "|: C4 :|\n", "7: write repeats out"},
        {"music/e.abc", HEADER + "C4 |\nQ:1/4=60\n", "8: metre, unit and tempo are set once"},
        {"music/f.abc", HEADER + "C4 |\nC2- D2 |\n", "8: abc2midi"},
        {"music/g.abc", HEADER + "Z2 |\n", "1: is silent"},
        {"sounds/a.toml", "\n[hush]\nlayers = []", "2: is silent"},
        {"sounds/b.toml", "\n[din]\nlevel = 20\nlayers = [{ wave = 'saw' }]", "2: clips"},
        {"sounds/c.toml", "[typo]\nlayers = [\n{ wave = 'saw', ptich = 3 }]", "3: unknown setting"},
        {"sounds/d.toml", "[flat]\nlayers = [\n{ wave = 'saw', pitch = 0 }]", "3: 'pitch' lies between"},
        {"sounds/voices.toml", VOICES + "[calls.Low]\na = { flat = 'x' }", "8: nobody can say"},
    };
    for (const auto& broken : cases)
        write(broken.file, broken.text);
    const Names problems = tryBake().problems;
    // Must be an ASSERT: with more problems than cases, the loop below would read past the end of
    // the array.
    ASSERT_EQ(problems.size(), std::size(cases)) << testing::PrintToString(problems);
    for (std::size_t i = 0; i < problems.size(); ++i)
        EXPECT_TRUE(problems[i].starts_with(cases[i].file + ":" + cases[i].problem)) << problems[i];
}

TEST_F(AudioTest, TunesAreLevelledAndLoopUnderTheirOwnTail) {
    // Both tunes rest for half a second and then hold a note to the end; they differ in their
    // dynamics and in how they end. The odd name checks that spaces and shell characters survive
    // the bake.
    const std::string organ = HEADER + "%%MIDI program 19\n";
    write("music/loop.abc", organ + "!pp! z2 C2- | C4 |\n");
    write("music/lead $(in).abc", "%%ending cut\n" + organ + "!ff! z2 C2- | C4 |\n");
    bake();
    const Recording loop = hear("loop");
    const Recording leadIn = hear("lead $(in)");
    EXPECT_EQ(sound("loop").milliseconds, 2000);
    ASSERT_EQ(loop.length(), samplesIn(2));
    ASSERT_EQ(leadIn.length(), samplesIn(2));
    // One is marked pp and the other ff, yet they come out about equally loud.
    EXPECT_NEAR(loop.averageLoudness(), leadIn.averageLoudness(), 1);

    const auto opening = [](const Recording& tune) {
        return peakOf({tune.channels[0].begin(), tune.channels[0].begin() + 1000});
    };
    // The tune opens with a rest, so what is heard there is the tail of the last note, laid under
    // the start. The cut ending has no such tail.
    EXPECT_GT(opening(loop), loop.peak() / 4);
    EXPECT_LT(opening(leadIn), 0.001);
    // The last sample runs on into the first without a great jump, so the loop has no click.
    EXPECT_NEAR(loop.channels[0].back(), loop.channels[0].front(), loop.peak() / 4);
}

TEST_F(AudioTest, AnEffectFollowsItsRecipeAndIsRebakedAlone) {
    const std::string beeps =
        "[beeps]\nlayers = [{ wave = 'saw', pitch = 200, steps = [0, 12], every = 0.3, decay = 0 }]\n";
    write("sounds/a.toml", beeps + "[puff]\nlayers = [{ wave = 'noise' }]");
    bake();
    // The second step starts at 0.3 seconds and lies 12 semitones higher, which doubles 200 Hz to
    // 400.
    EXPECT_NEAR(pitchOf("beeps", 0.1), 200, 4);
    EXPECT_NEAR(pitchOf("beeps", 0.4), 400, 8);
    EXPECT_NEAR(hear("beeps").momentaryLoudness(), hear("puff").momentaryLoudness(), 0.1);

    write("sounds/a.toml", "# Moved down a line.\n" + beeps + "[puff]\nlayers = [{ wave = 'noise', length = 0.3 }]");
    // The added comment moves both recipes down a line, but just the one whose settings changed is
    // made again.
    EXPECT_EQ(bake(), Names{"puff"});
}

TEST_F(AudioTest, ACallHasItsSpeakersPitchAndItsMoodsContour) {
    write("sounds/voices.toml", VOICES + "[calls.Low]\nlow1 = { flat = 'a' }\nlow2 = { flat = 'a' }\n"
                                         "asking = { rising = 'a' }\n[calls.High]\nhigh = { flat = 'a' }");
    bake();
    EXPECT_NEAR(pitchOf("low1", 0.15), 110, 11);
    EXPECT_NEAR(pitchOf("high", 0.15), 330, 33);
    // The contour begins level at 0 and ends level at 12 semitones, so the pitch near the end is
    // twice the pitch near the start.
    EXPECT_NEAR(pitchOf("asking", 0.48) / pitchOf("asking", 0.1), 2, 0.2);
    // The same words in the same mood still differ in length from one call to another.
    EXPECT_NE(hear("low1").length(), hear("low2").length());
}

} // namespace
