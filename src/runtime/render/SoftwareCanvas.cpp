#include "runtime/render/SoftwareCanvas.h"

#include "runtime/render/Pixel.h"

#include <algorithm>
#include <span>

namespace {

using Row = std::span<std::uint32_t>;
using ConstRow = std::span<const std::uint32_t>;

std::uint32_t toWeight(double share) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(share, 0.0, 1.0) * 256));
}

/// Narrows [first, last) to the steps i at which start + i * step lies in [0, size).
void narrow(int& first, int& last, double start, double step, int size) {
    if (step == 0) {
        last = start >= 0 && start < size ? last : first;
        return;
    }
    const auto [low, high] = std::minmax({-start / step, (size - start) / step});
    first = static_cast<int>(std::clamp<double>(std::ceil(low), first, last));
    last = static_cast<int>(std::clamp<double>(std::ceil(high), first, last));
}

/// Reads a run of pixels along a line through `bitmap`, filtered, into `buffer`; or, where the line falls on the
/// bitmap's own pixels, answers with those.
ConstRow sample(const Bitmap& bitmap, Point start, Point step, Row buffer) {
    constexpr double ONE = 1 << 16;
    std::int64_t u = std::llround((start.x - 0.5) * ONE);
    std::int64_t v = std::llround((start.y - 0.5) * ONE);
    const std::int64_t du = std::llround(step.x * ONE);
    const std::int64_t dv = std::llround(step.y * ONE);
    const int lastX = bitmap.width() - 1;
    const int lastY = bitmap.height() - 1;

    if (lastX == 0 && lastY == 0) {
        std::ranges::fill(buffer, *bitmap.row(0));
        return buffer;
    }
    const bool aligned = du == 1 << 16 && dv == 0 && ((u | v) & 0xffff) == 0;
    if (aligned && u >= 0 && v >= 0 && v >> 16 <= lastY && (u >> 16) + std::ssize(buffer) <= bitmap.width())
        return {bitmap.row(static_cast<int>(v >> 16)) + (u >> 16), buffer.size()};

    for (std::uint32_t& pixel : buffer) {
        const auto x = static_cast<int>(u >> 16);
        const auto y = static_cast<int>(v >> 16);
        const int left = std::clamp(x, 0, lastX);
        const int right = std::clamp(x + 1, 0, lastX);
        const std::uint32_t* upper = bitmap.row(std::clamp(y, 0, lastY));
        const std::uint32_t* lower = bitmap.row(std::clamp(y + 1, 0, lastY));
        pixel = upper[left];
        // Flat colour and clear margins are most of every drawing.
        if (pixel != upper[right] || pixel != lower[left] || pixel != lower[right]) {
            const auto across = static_cast<std::uint32_t>(u >> 8 & 0xff);
            pixel = Pixel::mixed(Pixel::mixed(pixel, upper[right], across),
                                 Pixel::mixed(lower[left], lower[right], across), v >> 8 & 0xff);
        }
        u += du;
        v += dv;
    }
    return buffer;
}

/// Applies a look's colour, tint and alpha.
class Shader {
public:
    explicit Shader(const Look& look)
        : myAlpha(toWeight(look.alpha)), myTint(toWeight(look.tint)), myTintColour(0xff000000 | look.tintColour),
          myColour(look.colour) {}

    std::uint32_t operator()(std::uint32_t pixel) const {
        if (myColour != 0xffffff) {
            const auto channel = [&](int shift) {
                return (pixel >> shift & 0xff) * Pixel::weightOf(myColour >> shift & 0xff) >> 8 << shift;
            };
            pixel = (pixel & 0xff000000) | channel(16) | channel(8) | channel(0);
        }
        if (myTint != 0)
            pixel = Pixel::mixed(pixel, Pixel::scaled(myTintColour, (pixel >> 24) + 1), myTint);
        return Pixel::scaled(pixel, myAlpha);
    }

    ConstRow operator()(ConstRow pixels, Row buffer) const {
        if (myAlpha == 256 && myTint == 0 && myColour == 0xffffff)
            return pixels;
        std::ranges::transform(pixels, buffer.begin(), *this);
        return buffer;
    }

private:
    std::uint32_t myAlpha;
    std::uint32_t myTint;
    std::uint32_t myTintColour;
    Rgb myColour;
};

} // namespace

SoftwareCanvas::SoftwareCanvas(std::uint32_t* pixels, int width, int height, int stride)
    : myTargets{{pixels, stride, {0, 0, width, height}}}, myRow(width) {}

void SoftwareCanvas::draw(const Bitmap& bitmap, const Matrix& placement, const Look& look, const PixelRect& clip) {
    const Target& target = myTargets.back();
    const Rect whole = {0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
    const PixelRect area = PixelRect::inside(placement.apply(whole)).intersected(clip).intersected(target.area);
    if (area.empty() || !placement.invertible())
        return;

    const Matrix back = placement.inverse();
    const Point step = {back.a, back.b};
    const Shader shade(look);
    for (int y = area.top; y < area.bottom; ++y) {
        const Point start = back.apply(Point{area.left + 0.5, y + 0.5});
        int first = 0;
        int last = area.width();
        if (!placement.upright()) {
            narrow(first, last, start.x, step.x, bitmap.width());
            narrow(first, last, start.y, step.y, bitmap.height());
        }
        if (first == last)
            continue;
        const Row buffer = Row(myRow).first(last - first);
        const ConstRow source =
            shade(sample(bitmap, {start.x + first * step.x, start.y + first * step.y}, step, buffer), buffer);
        std::uint32_t* out =
            target.pixels + (y - target.area.top) * target.stride + (area.left + first - target.area.left);

        if (look.additive)
            std::transform(source.begin(), source.end(), out, out, [](auto a, auto b) { return Pixel::added(a, b); });
        else if (bitmap.opaque && look.alpha >= 1)
            std::ranges::copy(source, out);
        else
            std::transform(source.begin(), source.end(), out, out, [](auto a, auto b) { return Pixel::over(a, b); });
    }
}

void SoftwareCanvas::beginSheet(const PixelRect& area) {
    PixelRect visible = area.intersected(myTargets.back().area);
    if (visible.empty())
        visible = {};
    Bitmap& sheet = mySheets.emplace_back(visible.width(), visible.height());
    myTargets.push_back({sheet.row(0), sheet.width(), visible});
}

void SoftwareCanvas::endSheet(double alpha) {
    const PixelRect area = myTargets.back().area;
    myTargets.pop_back();
    draw(mySheets.back(), Matrix::translation(area.left, area.top), {.alpha = alpha}, area);
    mySheets.pop_back();
}
