/*
 * Records draws and sheets as steps and carries them out in finish(), where each band of rows
 * replays the whole list. Bands share no target pixels and hold their own sheets, so they can be
 * painted in parallel. Each beginSheet() must have its endSheet() before finish() is called.
 */
#include "runtime/render/SoftwareCanvas.h"

#include "runtime/Parallel.h"

namespace {

constexpr int BAND_ROWS = 32;
// A thread has to be started, which only pays for this many pixels.
constexpr int PIXELS_PER_THREAD = 300'000;

} // namespace

void SoftwareCanvas::draw(const Bitmap& bitmap, const Matrix& placement, const Look& look, const PixelRect& clip) {
    const Rect whole = {0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
    const PixelRect area = PixelRect::inside(placement.apply(whole)).intersected(clip);
    // Only the bitmap's address is kept, so the bitmap must stay in place until finish().
    mySteps.push_back({Step::Kind::Draw, area, &bitmap, placement, look});
    myTouched = myTouched.united(area.toRect());
}

void SoftwareCanvas::beginSheet(const PixelRect& area) {
    mySteps.push_back({.kind = Step::Kind::BeginSheet, .area = area});
}

void SoftwareCanvas::endSheet(double alpha) {
    mySteps.push_back({.kind = Step::Kind::EndSheet, .look = {.alpha = alpha}});
}

void SoftwareCanvas::finish() {
    const PixelRect all = PixelRect::inside(myTouched).intersected(myTarget.area);
    const auto paint = [&](std::size_t band) {
        const int top = all.top + static_cast<int>(band) * BAND_ROWS;
        paintBand({all.left, top, all.right, std::min(top + BAND_ROWS, all.bottom)});
    };
    // The band count is rounded up: 70 rows make (70 + 31) / 32 = 3 bands, the last with 6 rows.
    if (!all.empty())
        inParallel((all.height() + BAND_ROWS - 1) / BAND_ROWS, paint, all.width() * all.height() / PIXELS_PER_THREAD);
    mySteps.clear();
    myTouched = {};
}

void SoftwareCanvas::paintBand(const PixelRect& band) const {
    std::vector<PixelView> targets = {{myTarget.at(band.left, band.top), myTarget.stride, band}};
    std::vector<Bitmap> sheets;
    for (const Step& step : mySteps) {
        const PixelRect area = step.area.intersected(targets.back().area);
        if (step.kind == Step::Kind::BeginSheet) {
            // A sheet covers only its part of the band; one that misses it still gets an empty
            // entry, so that its EndSheet finds a match.
            const PixelRect kept = area.empty() ? PixelRect{} : area;
            targets.push_back({sheets.emplace_back(kept.width(), kept.height()).row(0), kept.width(), kept});
        } else if (step.kind == Step::Kind::EndSheet) {
            const PixelRect sheet = targets.back().area;
            // The sheet's target goes first, so that back() is the one beneath, but its pixels
            // must last until they are blitted.
            targets.pop_back();
            blit(sheets.back(), Matrix::translation(sheet.left, sheet.top), step.look, sheet, targets.back());
            sheets.pop_back();
        } else if (!area.empty()) {
            blit(*step.bitmap, step.placement, step.look, area, targets.back());
        }
    }
}
