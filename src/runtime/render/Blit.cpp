/*
 * Draws a bitmap by walking the target row by row and mapping pixel centres back through the
 * inverse placement. Each row is sampled, shaded and then blended into the target; the sampler
 * depends on whether the placement is upright, and a single-pixel bitmap skips sampling. Both
 * sampling and shading return a span that may or may not be the shared row buffer, so the next
 * stage must use what was returned. Colours stay multiplied by alpha throughout.
 */
#include "runtime/render/Blit.h"

#include "runtime/render/Bitmap.h"
#include "runtime/render/Pixel.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

using Row = std::span<std::uint32_t>;
using ConstRow = std::span<const std::uint32_t>;

// Weights run from 0 to 256, not 255, so that 256 is the whole: a share of 0.5 gives 128, and
// anything above 1 gives 256.
std::uint32_t toWeight(double share) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(share, 0.0, 1.0) * 256));
}

/// Narrows [first, last) to the steps i at which start + i * step lies in [0, size).
void narrow(int& first, int& last, double start, double step, int size) {
    // With no movement along this axis the run is kept whole or emptied, and nothing is divided by
    // zero.
    if (step == 0) {
        last = start >= 0 && start < size ? last : first;
        return;
    }
    // A negative step swaps the two bounds, hence the minmax. With start -1.5, step 0.5 and size 4
    // they are 3 and 11, so steps 3 to 10 remain, at places 0 to 3.5. Clamping last against the
    // new first keeps the run from having a negative length.
    const auto [low, high] = std::minmax({-start / step, (size - start) / step});
    first = static_cast<int>(std::clamp<double>(std::ceil(low), first, last));
    last = static_cast<int>(std::clamp<double>(std::ceil(high), first, last));
}

/// A place along one axis of a bitmap, measured from the centre of its first pixel in steps of 1 / 65536.
using Fixed = std::int64_t;
constexpr Fixed ONE = 1 << 16;

Fixed toFixed(double value) {
    return std::llround(value * ONE);
}

/// The two pixels around a place, kept inside the bitmap, and the weight of the second.
struct Neighbours {
    // The shift rounds down, for negative places too. 2.25 is 147456, which gives pixels 2 and 3
    // and weight 64 of 256. Beyond an edge both indices clamp to the same pixel, so the edge
    // colour repeats.
    Neighbours(Fixed at, int size)
        : first(std::clamp(static_cast<int>(at >> 16), 0, size - 1)),
          second(std::clamp(static_cast<int>(at >> 16) + 1, 0, size - 1)), weight(at >> 8 & 0xff) {}

    int first;
    int second;
    std::uint32_t weight;
};

/// Reads a run of pixels along a slanted line through `bitmap`.
ConstRow sampleSlanted(const Bitmap& bitmap, Point start, Point step, Row buffer) {
    // Half a pixel comes off because Fixed counts from the centre of the first pixel, while the
    // point is measured from its corner.
    Fixed u = toFixed(start.x - 0.5);
    Fixed v = toFixed(start.y - 0.5);
    const Fixed du = toFixed(step.x);
    const Fixed dv = toFixed(step.y);
    for (std::uint32_t& pixel : buffer) {
        const Neighbours across(u, bitmap.width());
        const Neighbours down(v, bitmap.height());
        const std::uint32_t* upper = bitmap.row(down.first);
        const std::uint32_t* lower = bitmap.row(down.second);
        // When all four neighbours are equal this is already the answer, and the three mixes are
        // skipped.
        pixel = upper[across.first];
        // Flat colour and clear margins are most of every drawing.
        if (pixel != upper[across.second] || pixel != lower[across.first] || pixel != lower[across.second])
            pixel = Pixel::mixed(Pixel::mixed(pixel, upper[across.second], across.weight),
                                 Pixel::mixed(lower[across.first], lower[across.second], across.weight), down.weight);
        u += du;
        v += dv;
    }
    return buffer;
}

/// Reads the rows of a bitmap that is not turned. All its rows share their columns, so it mixes two whole rows first
/// and then picks from the result; where it lies pixel for pixel, it does neither.
class UprightSampler {
public:
    // Needs a count of at least 1, which blit() ensures by returning early for an empty area.
    UprightSampler(const Bitmap& bitmap, double startX, double stepX, int count) : myBitmap(bitmap) {
        const Fixed start = toFixed(startX - 0.5);
        const Fixed step = toFixed(stepX);
        const Neighbours from(start, bitmap.width());
        const Neighbours to(start + step * (count - 1), bitmap.width());
        myLeft = std::min(from.first, to.first);
        // Whole-pixel steps from a pixel's centre need no mixing across. The last condition makes
        // sure that clamping at an edge has not shortened the run, as the row is then handed out
        // as it lies.
        if (step == ONE && from.weight == 0 && to.first - from.first == count - 1) {
            myWidth = count;
            return;
        }
        // Only the columns that get read are mixed. Places 2.25 to 3.75 touch pixels 2 to 4, so
        // myLeft is 2 and myWidth 3. A mirrored bitmap runs from right to left, hence the min and
        // max.
        myWidth = std::max(from.second, to.second) + 1 - myLeft;
        myColumns.reserve(count);
        for (int i = 0; i < count; ++i)
            myColumns.emplace_back(start + step * i - myLeft * ONE, myWidth);
    }

    // The result may point into the bitmap, into myMixed or into the buffer. In myMixed it lasts
    // only until the next call.
    ConstRow operator()(double y, Row buffer) {
        const Neighbours down(toFixed(y - 0.5), myBitmap.height());
        const std::uint32_t* row = myBitmap.row(down.first) + myLeft;
        if (down.weight != 0) {
            myMixed.resize(myWidth);
            std::transform(row, row + myWidth, myBitmap.row(down.second) + myLeft, myMixed.begin(),
                           [&](auto upper, auto lower) { return Pixel::mixed(upper, lower, down.weight); });
            row = myMixed.data();
        }
        if (myColumns.empty())
            return {row, buffer.size()};
        std::ranges::transform(myColumns, buffer.begin(), [row](const Neighbours& column) {
            return Pixel::mixed(row[column.first], row[column.second], column.weight);
        });
        return buffer;
    }

private:
    const Bitmap& myBitmap;
    int myLeft;
    int myWidth;
    std::vector<Neighbours> myColumns; ///< from myLeft; empty when they are the bitmap's own
    std::vector<std::uint32_t> myMixed;
};

/// Applies a look's colour, tint and alpha.
class Shader {
public:
    explicit Shader(const Look& look)
        : myAlpha(toWeight(look.alpha)), myTint(toWeight(look.tint)), myTintColour(0xff000000 | look.tintColour),
          myColour(look.colour) {}

    // The order matters: the tint is laid over the multiplied colour, and alpha then fades both.
    // Scaling the tint colour by the pixel's own alpha keeps it premultiplied, so that it follows
    // the shape of the drawing.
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

    // Pixels may be the buffer itself, since each one depends only on its own old value. With
    // nothing to apply, the input comes back uncopied.
    ConstRow operator()(ConstRow pixels, Row buffer) const {
        if (myTint != 0 || myColour != 0xffffff)
            std::ranges::transform(pixels, buffer.begin(), *this);
        else if (myAlpha != 256)
            std::ranges::transform(pixels, buffer.begin(),
                                   [alpha = myAlpha](auto pixel) { return Pixel::scaled(pixel, alpha); });
        else
            return pixels;
        return buffer;
    }

private:
    std::uint32_t myAlpha;
    std::uint32_t myTint;
    std::uint32_t myTintColour;
    Rgb myColour;
};

} // namespace

void blit(const Bitmap& bitmap, const Matrix& placement, const Look& look, const PixelRect& area,
          const PixelView& target) {
    if (area.empty() || !placement.invertible())
        return;

    const Matrix back = placement.inverse();
    const auto startOf = [&](int y) { return back.apply(Point{area.left + 0.5, y + 0.5}); };
    const Shader shade(look);
    std::vector<std::uint32_t> buffer(area.width());
    // Adding takes precedence over replacing, so an opaque bitmap still adds to what lies below.
    // Colour and tint leave an opaque pixel opaque, so only the look's alpha can rule out a plain
    // copy.
    const auto blend = [&, replaces = bitmap.opaque && look.alpha >= 1](ConstRow row, int x, int y) {
        std::uint32_t* out = target.at(x, y);
        if (look.additive)
            std::transform(row.begin(), row.end(), out, out, [](auto a, auto b) { return Pixel::added(a, b); });
        else if (replaces)
            std::ranges::copy(row, out);
        else
            std::transform(row.begin(), row.end(), out, out, [](auto a, auto b) { return Pixel::over(a, b); });
    };

    // A turned bitmap covers a different stretch of each row, so the run is narrowed along both of
    // its axes before anything is read. A row that misses it ends up with an empty run.
    if (!placement.upright()) {
        for (int y = area.top; y < area.bottom; ++y) {
            const Point start = startOf(y);
            int first = 0;
            int last = area.width();
            narrow(first, last, start.x, back.a, bitmap.width());
            narrow(first, last, start.y, back.b, bitmap.height());
            const Row run = Row(buffer).first(last - first);
            const Point from = {start.x + first * back.a, start.y + first * back.b};
            blend(shade(sampleSlanted(bitmap, from, {back.a, back.b}, run), run), area.left + first, y);
        }
    } else if (bitmap.width() == 1 && bitmap.height() == 1) {
        // A single pixel looks the same wherever it is sampled, so one shaded row serves for the
        // whole area.
        std::ranges::fill(buffer, shade(*bitmap.row(0)));
        for (int y = area.top; y < area.bottom; ++y)
            blend(buffer, area.left, y);
    } else {
        // Without a turn the columns are the same for each row, so they are worked out once and
        // only y is mapped back again.
        UprightSampler sample(bitmap, startOf(area.top).x, back.a, area.width());
        for (int y = area.top; y < area.bottom; ++y)
            blend(shade(sample(startOf(y).y, buffer), buffer), area.left, y);
    }
}
