#include "playtest/Rig.h"
#include "runtime/render/Painter.h"
#include "runtime/render/SoftwareCanvas.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr double WINDOW_SCALE = 2;
constexpr PixelRect WINDOW = {0, 0, 1600, 896};

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty())
        throw PlaytestFailure("no frame was played");
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

void report(const std::string& name, double figure, const char* unit) {
    std::printf("%s\t%.3f\t%s\n", name.c_str(), figure, unit);
}

/// Plays a busy moment as a window without a GPU would, starting with no picture loaded.
void measure(Rig& rig, const std::string& name, const std::function<void(Rig&)>& play) {
    rig.restart();
    Painter painter;
    Bitmap window(WINDOW.width(), WINDOW.height());
    // A window that has been open has its memory already; a fresh bitmap gets it page by page, when first written.
    std::fill(window.row(0), window.row(window.height()), 0xff000000);
    SoftwareCanvas canvas(window);
    const Matrix view = Matrix::scaling(WINDOW_SCALE, WINDOW_SCALE);
    DrawList shown;
    DrawList next;
    std::vector<double> ownWork;
    std::vector<double> wholeFrames;

    rig.aroundFrame = [&](const auto& runFrame) {
        Rect changed;
        ownWork.push_back(millisecondsOf([&] {
            runFrame();
            rig.runtime().draw(next);
            changed = next.difference(shown);
        }));
        const PixelRect area = PixelRect::inside(view.apply(changed)).grown(Painter::BLEED).intersected(WINDOW);
        wholeFrames.push_back(ownWork.back() + millisecondsOf([&] {
                                  if (!changed.empty())
                                      painter.paint(next, canvas, view, area);
                              }));
        std::swap(shown, next);
    };
    play(rig);
    rig.aroundFrame = nullptr;

    report(name + ": own work in a frame, 99th percentile", percentile(ownWork, 0.99), "ms");
    report(name + ": frame with software drawing, median", percentile(wholeFrames, 0.5), "ms");
    report(name + ": longest frame, with loading and software drawing", percentile(wholeFrames, 1), "ms");
}

const Verb bench("bench [MOMENT...]", [](Rig& rig, const Arguments& args) {
    for (const std::string& name : args)
        measure(rig, name, BusyMoment::named(name));
    if (args.empty())
        for (const auto& [name, moment] : BusyMoment::all())
            measure(rig, name, moment.run);
});

const BusyMoment title("title", [](Rig& rig) {
    rig.until("NEW GAME");
    rig.wait(5 * FRAMES_PER_SECOND);
});

} // namespace
