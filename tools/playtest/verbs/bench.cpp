#include "app/App.h"
#include "common/TemporaryFolder.h"
#include "core/Game_System.h"
#include "core/saves/Save_Slot.h"
#include "playtest/OwnWindows.h"
#include "playtest/Process.h"
#include "playtest/Rig.h"
#include "playtest/Story.h"
#include "runtime/platform/Desktop.h"
#include "runtime/platform/FileStore.h"
#include "runtime/render/Painter.h"
#include "runtime/render/SoftwareCanvas.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double WINDOW_SCALE = 2;
constexpr PixelRect WINDOW = {0, 0, 1600, 896};

template <class Work>
double millisecondsOf(Work work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty())
        throw PlaytestFailure("nothing was measured");
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

void report(const std::string& name, double figure, const char* unit) {
    std::printf("%s\t%.3f\t%s\n", name.c_str(), figure, unit);
    std::fflush(stdout);
}

fs::path playtestProgram() {
    return fs::read_symlink("/proc/self/exe");
}

/// A window at 1600 by 896 without a GPU: the game's display is painted in it just where it has changed.
class SoftwareWindow {
public:
    SoftwareWindow() {
        // A window that has been open has its memory already; a fresh bitmap gets it page by page, when first written.
        std::fill(myBitmap.row(0), myBitmap.row(myBitmap.height()), 0xff000000);
    }

    /// Flattens the display, and answers what differs from what is shown.
    Rect draw(Runtime& runtime) {
        runtime.draw(myNext);
        return myNext.difference(myShown);
    }

    /// Paints what draw() found changed, and shows it; then, as the game's window does, starts on what it hides.
    void paint(const Rect& changed) {
        const PixelRect area = PixelRect::inside(VIEW.apply(changed)).grown(Painter::BLEED).intersected(WINDOW);
        if (!changed.empty())
            myPainter.paint(myNext, myCanvas, VIEW, area);
        myPainter.prefetch(myNext);
        std::swap(myShown, myNext);
    }

    bool decodingAhead() const { return myPainter.decodingAhead(); }

private:
    static inline const Matrix VIEW = Matrix::scaling(WINDOW_SCALE, WINDOW_SCALE);

    Painter myPainter;
    Bitmap myBitmap{WINDOW.width(), WINDOW.height()};
    SoftwareCanvas myCanvas{myBitmap};
    DrawList myShown;
    DrawList myNext;
};

constexpr auto FRAME = std::chrono::nanoseconds(std::chrono::seconds(1)) / FRAMES_PER_SECOND;

const std::string OWN_WORK = ": own work in a frame, 99th percentile";
const std::string MEDIAN_FRAME = ": frame with software drawing, median";
const std::string LONGEST_FRAME = ": longest frame, with loading and software drawing";

/// Plays a busy moment as a window without a GPU would, starting with no picture loaded.
void measure(Rig& rig, const std::string& name, const std::function<void(Rig&)>& play) {
    rig.restart();
    SoftwareWindow window;
    std::vector<double> ownWork;
    std::vector<double> wholeFrames;

    rig.aroundFrame = [&](const auto& runFrame) {
        const auto started = Clock::now();
        Rect changed;
        ownWork.push_back(millisecondsOf([&] {
            runFrame();
            changed = window.draw(rig.runtime());
        }));
        wholeFrames.push_back(ownWork.back() + millisecondsOf([&] { window.paint(changed); }));
        // The game waits out the rest of a frame before the next, and pictures decoded ahead make use of that time.
        // So does the bench while they are at it, and only then, so as to take no longer than it must.
        if (window.decodingAhead())
            std::this_thread::sleep_until(started + FRAME);
    };
    play(rig);
    rig.aroundFrame = nullptr;

    report(name + OWN_WORK, percentile(ownWork, 0.99), "ms");
    report(name + MEDIAN_FRAME, percentile(wholeFrames, 0.5), "ms");
    report(name + LONGEST_FRAME, percentile(wholeFrames, 1), "ms");
}

/// Measures a busy moment in `runs` fresh processes, each starting with nothing loaded, and gives the worst of their
/// own work and longest frames, and the median of their medians.
void measureRuns(Rig& rig, const std::string& name, int runs) {
    std::vector<double> ownWork;
    std::vector<double> medians;
    std::vector<double> longest;
    for (int run = 0; run < runs; ++run) {
        Process once(playtestProgram(), {"--seed", std::to_string(rig.settings().seed), "bench", "--runs", "1", name},
                     {}, Process::Heard::Output);
        if (once.finish() != 0)
            throw PlaytestFailure("the busy moment " + name + " failed: " + once.heard());
        std::istringstream lines(once.heard());
        for (std::string line; std::getline(lines, line);) {
            const std::size_t tab = line.find('\t');
            const std::string figureName = line.substr(0, tab);
            const double figure = std::strtod(line.c_str() + tab + 1, nullptr);
            if (figureName == name + OWN_WORK)
                ownWork.push_back(figure);
            else if (figureName == name + MEDIAN_FRAME)
                medians.push_back(figure);
            else if (figureName == name + LONGEST_FRAME)
                longest.push_back(figure);
        }
    }
    const std::string over = ", the worst of " + std::to_string(runs) + " runs";
    report(name + OWN_WORK + over, percentile(ownWork, 1), "ms");
    report(name + MEDIAN_FRAME + " of " + std::to_string(runs) + " runs", percentile(medians, 0.5), "ms");
    report(name + LONGEST_FRAME + over, percentile(longest, 1), "ms");
}

// The real program, started as a player would on a display, beside playtest.

constexpr int STARTS = 5;
constexpr double PATIENCE_SECONDS = 60;
// The splash has ended by then, and the title is still.
constexpr Seconds TITLE_SETTLES{10};
constexpr Seconds FOCUS_SETTLES{1};
constexpr Seconds PROCESSOR_SPAN{6};

fs::path gameProgram() {
    return playtestProgram().parent_path() / App::PROGRAM;
}

/// For the program on the display: drawn in software, with notes, on saves of its own.
std::vector<std::string> windowSettings(const TemporaryFolder& data) {
    return {"SDL_RENDER_DRIVER=software", "ORVANTA_TRACE=1", "XDG_DATA_HOME=" + data.path()};
}

/// Milliseconds from starting the program to its first frame on the screen, if it shows one.
std::optional<double> untilFirstFrame(Process& program, Clock::time_point started) {
    if (!program.awaitLine(Desktop::FIRST_FRAME, PATIENCE_SECONDS))
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

/// The game, once it has shown its first frame, and how long that took.
std::unique_ptr<Process> startGame(const TemporaryFolder& data, double& milliseconds) {
    const auto started = Clock::now();
    auto game = std::make_unique<Process>(gameProgram(), std::vector<std::string>{}, windowSettings(data));
    const auto shown = untilFirstFrame(*game, started);
    if (!shown)
        throw PlaytestFailure("the game showed no frame: " + game->heard());
    milliseconds = *shown;
    return game;
}

/// How long a bare window takes to its first frame. Without a display, it says so and answers nothing.
std::optional<double> timeBareWindow(const TemporaryFolder& data) {
    const auto started = Clock::now();
    Process bare(playtestProgram(), {BARE_WINDOW}, windowSettings(data));
    const auto shown = untilFirstFrame(bare, started);
    if (!shown)
        std::fprintf(stderr, "bench: skipped what needs a display: %s", bare.heard().c_str());
    return shown;
}

/// The share of a core that a process takes over a while, all its threads together.
double processorShare(pid_t process, double (*seconds)(pid_t) = processorSeconds) {
    const double before = seconds(process);
    const auto started = Clock::now();
    std::this_thread::sleep_for(PROCESSOR_SPAN);
    return (seconds(process) - before) / Seconds(Clock::now() - started).count();
}

void measureStart(Rig& /*rig*/) {
    const TemporaryFolder data;
    std::vector<double> bare;
    std::vector<double> game;
    for (int run = 0; run < STARTS; ++run) {
        const auto time = timeBareWindow(data);
        if (!time)
            return;
        bare.push_back(*time);
        startGame(data, game.emplace_back()); // and ended at once
    }
    report("start: bare SDL window to its first frame, median", percentile(bare, 0.5), "ms");
    report("start: game to its first frame, median", percentile(game, 0.5), "ms");
    report("start: game beyond a bare SDL window", percentile(game, 0.5) - percentile(bare, 0.5), "ms");
}

void measureTitle(Rig& /*rig*/) {
    const TemporaryFolder data;
    if (!timeBareWindow(data))
        return;
    double ignored = 0;
    const auto game = startGame(data, ignored);
    std::this_thread::sleep_for(TITLE_SETTLES);
    report("window at the title: processor, the screen still", 100 * processorShare(game->id()), "% of a core");
    report("window at the title: peak memory, drawing in software", mebibytes("VmHWM", game->id()), "MiB");

    const FocusTaker taker;
    if (!game->awaitLine(Desktop::IN_BACKGROUND, PATIENCE_SECONDS)) {
        std::fprintf(stderr, "bench: skipped the background: the game kept the focus\n");
        return;
    }
    std::this_thread::sleep_for(FOCUS_SETTLES);
    report("window at the title: processor in the background", 100 * processorShare(game->id()), "% of a core");
    // Beside the game's own thread, only a sound driver's could still be at work.
    report("window at the title: the game's own thread in the background",
           100 * processorShare(game->id(), mainThreadSeconds), "% of a core");
}

// The story, in processes of its own so that nothing else is measured with it.

constexpr int PAINT_EVERY = FRAMES_PER_SECOND;

void measureStory(Rig& rig) {
    const std::string seed = std::to_string(rig.settings().seed);
    const auto started = Clock::now();
    Process story(playtestProgram(), {"--seed", seed, "story"}, {}, Process::Heard::Output);
    const int status = story.finish();
    const double seconds = Seconds(Clock::now() - started).count();
    // It ends on "54 quests in 123456 frames".
    const std::string& said = story.heard();
    const std::size_t count = said.rfind(" quests in ");
    long frames = 0;
    if (status != 0 || count == std::string::npos || std::sscanf(&said[count], " quests in %ld", &frames) != 1)
        throw PlaytestFailure("the story did not end: " + said);
    report("story: speed", static_cast<double>(frames) / FRAMES_PER_SECOND / seconds, "times real time");

    std::fflush(stdout);
    if (Process(playtestProgram(), {"--seed", seed, "bench", "story-memory"}, {}, Process::Heard::Nothing).finish() !=
        0)
        throw PlaytestFailure("the story's memory could not be measured");
}

/// Run alone, since the peak is the process's. The first playthrough fills the caches and settles the heap; what
/// a second one adds to that would be growth without end.
void measureStoryMemory(Rig& rig) {
    SoftwareWindow window;
    long frame = 0;
    rig.aroundFrame = [&](const auto& runFrame) {
        runFrame();
        if (++frame % PAINT_EVERY == 0)
            window.paint(window.draw(rig.runtime()));
    };
    std::vector<double> resident;
    double firstPeak = 0;
    for (const char* playthrough : {"", ", played again"}) {
        if (!resident.empty()) {
            Game_System::Hero_Data.reset();
            rig.restart();
        }
        Story story(rig);
        story.onChapterEnd = [&](const std::string& chapter) {
            resident.push_back(mebibytes("VmRSS"));
            report("story-memory: resident after " + chapter + playthrough, resident.back(), "MiB");
        };
        story.play();
        if (firstPeak == 0)
            firstPeak = mebibytes("VmHWM");
    }
    rig.aroundFrame = nullptr;

    const std::size_t chapters = resident.size() / 2;
    report("story-memory: peak over the whole story, drawing in software", firstPeak, "MiB");
    report("story-memory: peak over two playthroughs", mebibytes("VmHWM"), "MiB");
    report("story-memory: growth of resident memory from the first chapter to the last",
           resident[chapters - 1] - resident.front(), "MiB");
    report("story-memory: the same, played again", resident.back() - resident[chapters], "MiB");
}

/// What `cmake --install` puts down from the build that this playtest belongs to. The build folder's
/// install_manifest.txt lists the player's own install, which uninstall.cmake takes away, so it is left alone: the
/// install is asked for by its component, the game's only one, and lists its files in a list of its own, which goes.
void measureSize(Rig& /*rig*/) {
    const TemporaryFolder prefix;
    const fs::path build = playtestProgram().parent_path().parent_path();
    struct OwnList {
        fs::path path;
        ~OwnList() {
            std::error_code ignored;
            fs::remove(path, ignored);
        }
    } list{build / "install_manifest_Unspecified.txt"};
    if (Process("cmake", {"--install", build.string(), "--prefix", prefix.path(), "--component", "Unspecified"}, {},
                Process::Heard::Output)
            .finish() != 0)
        throw PlaytestFailure("cannot install " + build.string());
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(prefix.path()))
        if (entry.is_regular_file())
            bytes += entry.file_size();
    report("installed size", static_cast<double>(bytes) / (1 << 20), "MiB");
}

// Slots that no play can make, filled up to the size that the store reads at all.

constexpr int HOSTILE_READS = 5;

/// Slot 2 as a sound save holds it, with its party replaced by `item` again and again, up to the size of the cap.
std::string hostileSlot(const std::string& sound, const std::string& item) {
    const std::string party = "\"arrHero\":";
    const std::size_t found = sound.find(party);
    const std::size_t start = found == std::string::npos ? found : found + party.size();
    const std::size_t end = start == std::string::npos ? start : sound.find(']', start);
    if (end == std::string::npos)
        throw PlaytestFailure("a save without a party");
    const std::size_t others = sound.size() - (end + 1 - start);
    std::string list = "[" + item;
    while (others + list.size() + item.size() + 2 <= FileStore::MAX_BYTES)
        list += "," + item;
    return sound.substr(0, start) + list + "]" + sound.substr(end + 1);
}

/// How long the game takes to find each of these slots damaged: the slowest, by the median of its reads.
void measureHostileSlots(Rig& rig) {
    const TemporaryFolder folder;
    FileStore disk(folder.path());
    const Injected<Store> onDisk(disk);
    // A sound save is one that play writes: the first, once the opening has played.
    rig.open("newgame");
    const std::string path = folder / (Save_Slot::entryName(2) + ".json");
    if (!Game_System::saveData(2))
        throw PlaytestFailure("cannot save in " + folder.path());
    const std::string sound = [&] {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }();

    // As deep as the store reads, within the record and the party's list.
    const std::size_t depth = FileStore::MAX_DEPTH - 2;
    const std::string nested = std::string(depth, '[') + "0" + std::string(depth, ']');
    double slowest = 0;
    for (const std::string& item :
         {std::string("0"), std::string("[0]"), nested, std::string("\"a\""), std::string("1.2345678901234567e-300")}) {
        const std::string text = hostileSlot(sound, item);
        std::ofstream(path, std::ios::trunc | std::ios::binary) << text;
        std::vector<double> reads;
        for (int read = 0; read < HOSTILE_READS; ++read)
            reads.push_back(millisecondsOf([&] {
                if (Save_Slot(2).getState() != Save_Slot::State::Damaged)
                    throw PlaytestFailure("a party of " + item + " was taken for a sound one");
            }));
        slowest = std::max(slowest, percentile(reads, 0.5));
    }
    report("hostile slot: the slowest at the size cap, refused, median of " + std::to_string(HOSTILE_READS) + " reads",
           slowest, "ms");
}

/// What is measured beside the busy moments.
using Figure = Registered<struct FigureTag, void(Rig&)>;
const Figure start("start", measureStart);
const Figure title("window", measureTitle);
const Figure story("story", measureStory);
const Figure storyMemory("story-memory", measureStoryMemory);
const Figure size("size", measureSize);
const Figure hostile("hostile-slot", measureHostileSlots);

constexpr int RUNS = 5;

const Verb bench("bench [--runs N] [MOMENT or FIGURE...]", [](Rig& rig, const Arguments& given) {
    Arguments args = given;
    const int runs = Arguments{args.takeOption("runs", std::to_string(RUNS))}.number(0);
    if (runs < 1)
        throw PlaytestFailure("--runs takes a number from 1 on");
    const auto moment = [&](const std::string& name) {
        if (runs == 1)
            measure(rig, name, BusyMoment::named(name));
        else
            measureRuns(rig, name, runs);
    };
    for (const std::string& name : args)
        if (Figure::all().contains(name))
            Figure::named(name)(rig);
        else
            moment(name);
    if (!args.empty())
        return;
    for (const auto& [name, entry] : BusyMoment::all())
        moment(name);
    for (const char* name : {"start", "window", "story", "size", "hostile-slot"})
        Figure::named(name)(rig);
});

const BusyMoment titleMoment("title", [](Rig& rig) {
    rig.until("NEW GAME");
    rig.wait(5 * FRAMES_PER_SECOND);
});

} // namespace
