/*
 * Turns a rendered raster into a trimmed, measured and encoded picture. makePictureFile finds the
 * drawn pixels, cuts them out with a thin margin, converts their bounds to the view's units and
 * builds the hit mask. It then chooses between JPEG, a PNG with a palette and a PNG in full
 * colour. The raster's colours are multiplied by alpha, so every encoder first passes them through
 * straightened.
 */
#include "bake/art/PictureFile.h"

#include "bake/art/Palette.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <zlib.h>

#include <array>
#include <cmath>

namespace {

/// Backdrops decode four times as fast from JPEG. Tiles, which fill their view, stay exact, or their edges would not
/// match.
constexpr int LEAST_JPEG_PIXELS = 400 * 400;
constexpr char JPEG_QUALITY[] = "90";
constexpr unsigned LEAST_HIT_ALPHA = 2;

using Pixel = std::array<std::uint8_t, 4>; ///< red, green, blue, alpha

unsigned alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

// Scans each row inwards from both ends and unites what is left. In a blank row left meets right,
// which gives a width of 0 and keeps right - 1 inside the row.
Rect drawnPixels(const Raster& raster) {
    Rect bounds;
    for (int y = 0; y < raster.height; ++y) {
        int left = 0;
        int right = raster.width;
        while (left < right && alphaOf(raster.at(left, y)) == 0)
            ++left;
        while (left < right && alphaOf(raster.at(right - 1, y)) == 0)
            --right;
        bounds = bounds.united({1.0 * left, 1.0 * y, 1.0 * (right - left), 1});
    }
    return bounds;
}

std::vector<Pixel> straightened(const std::vector<std::uint32_t>& premultiplied) {
    std::vector<Pixel> pixels(premultiplied.size());
    std::ranges::transform(premultiplied, pixels.begin(), [](std::uint32_t pixel) {
        const unsigned alpha = alphaOf(pixel);
        const auto channel = [&](int shift) {
            // Adding half of alpha rounds to the nearest value: 64 at alpha 128 becomes (16320 +
            // 64) / 128 = 128. The cap holds back a channel that is larger than its alpha.
            return static_cast<std::uint8_t>(std::min(255U, ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha));
        };
        // Alpha 0 is settled before channel runs, which would divide by it.
        return alpha == 0 ? Pixel{} : Pixel{channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
    });
    return pixels;
}

// The cells are measured in the view's units, not in pixels, so the mask does not depend on the
// raster's resolution. One pixel of sufficient alpha is enough to set a whole cell.
HitMask hitMaskOf(const Raster& raster, const Rect& drawn) {
    const auto cellsAcross = [](double length) { return static_cast<int>(std::ceil(length / HitMask::CELL)); };
    HitMask mask{.columns = cellsAcross(drawn.width)};
    mask.cells.resize(mask.columns * cellsAcross(drawn.height));
    for (int y = 0; y < raster.height; ++y) {
        // Taking the pixel's middle keeps the result below the drawn height, and so within the
        // rows that were rounded up above.
        const int row = static_cast<int>((y + 0.5) * drawn.height / raster.height / HitMask::CELL);
        for (int x = 0; x < raster.width; ++x) {
            const int column = static_cast<int>((x + 0.5) * drawn.width / raster.width / HitMask::CELL);
            if (alphaOf(raster.at(x, y)) >= LEAST_HIT_ALPHA)
                mask.cells[row * mask.columns + column] = true;
        }
    }
    // When every cell is set the mask adds nothing to the rectangle, so an empty one stands for
    // it.
    return std::ranges::count(mask.cells, false) == 0 ? HitMask{} : mask;
}

std::string bigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    // The length counts the data alone, while the checksum covers the type as well.
    return bigEndian(data.size()) + body +
           bigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

/// Neither cairo nor gdk-pixbuf writes a PNG with a palette.
std::string indexedPng(const Palette& palette, int width, int height) {
    std::string colours;
    std::string alphas;
    // Colours and alphas go into separate chunks but must keep the same order, as a pixel's index
    // refers to both.
    for (const Pixel& pixel : straightened(palette.colours)) {
        colours.append(pixel.begin(), pixel.end() - 1);
        alphas += static_cast<char>(pixel.back());
    }
    std::vector<Bytef> rows;
    // The number of indices must be a multiple of the width, or the iterator would step over the
    // end. Each row gains one leading byte, so 3 by 2 pixels take 8 bytes.
    for (auto row = palette.indices.begin(); row != palette.indices.end(); row += width) {
        rows.push_back(0); // no filter
        rows.insert(rows.end(), row, row + width);
    }
    // Starts as the worst case; compress overwrites it with the true size, to which the string is
    // then cut.
    uLongf size = compressBound(rows.size());
    std::string packed(size, 0);
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, rows.data(), rows.size()) != Z_OK)
        throw std::runtime_error("cannot compress the picture");
    packed.resize(size);

    // Bit depth 8 and colour type 3, a palette; the zeros are the standard compression and filter
    // methods and no interlacing.
    const std::string eightBitsIndexed = {8, 3, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian(width) + bigEndian(height) + eightBitsIndexed) +
           pngChunk("PLTE", colours) + pngChunk("tRNS", alphas) + pngChunk("IDAT", packed) + pngChunk("IEND", "");
}

std::string encoded(const Raster& raster, bool asJpeg) {
    const std::vector<Pixel> pixels = straightened(raster.pixels);
    // The image borrows the pixels without copying them, so they must outlive it, and there must
    // be at least one.
    g_autoptr(GdkPixbuf) image =
        gdk_pixbuf_new_from_data(pixels.front().data(), GDK_COLORSPACE_RGB, true, 8, raster.width, raster.height,
                                 raster.width * 4, nullptr, nullptr);
    g_autofree char* bytes = nullptr;
    gsize size = 0;
    g_autoptr(GError) error = nullptr;
    if (!(asJpeg ? gdk_pixbuf_save_to_buffer(image, &bytes, &size, "jpeg", &error, "quality", JPEG_QUALITY, nullptr)
                 : gdk_pixbuf_save_to_buffer(image, &bytes, &size, "png", &error, nullptr)))
        throw std::runtime_error(error->message);
    // The size is passed along because the encoded bytes may contain zeros. The string copies them
    // before bytes is freed.
    return {bytes, size};
}

} // namespace

Product makePictureFile(const Raster& raster, const Rect& view, const std::optional<Rect>& box) {
    // For a view that starts at -50 and is 100 wide, drawn 200 pixels wide, pixel 50 lies at -50 +
    // 25 = -25.
    const auto inUnits = [&](const Rect& pixels) {
        return Rect{view.x + pixels.x * view.width / raster.width, view.y + pixels.y * view.height / raster.height,
                    pixels.width * view.width / raster.width, pixels.height * view.height / raster.height};
    };
    const Rect tight = drawnPixels(raster);
    // Nothing drawn means no file, only a box.
    if (tight.empty())
        return {PictureAsset{.box = box.value_or(Rect{})}};

    // One clear pixel all round lets a turned edge fade out. There is none where the view cuts, so tiles join.
    const Rect kept = Rect{tight.x - 1, tight.y - 1, tight.width + 2, tight.height + 2}.intersected(
        {0, 0, 1.0 * raster.width, 1.0 * raster.height});
    const Raster trimmed = raster.cut(static_cast<int>(kept.x), static_cast<int>(kept.y), static_cast<int>(kept.width),
                                      static_cast<int>(kept.height));
    // A clear margin makes this false, so an opaque picture reaches all four edges of the raster.
    const bool opaque = std::ranges::all_of(trimmed.pixels, [](std::uint32_t pixel) { return alphaOf(pixel) == 255; });
    const bool asJpeg = opaque && trimmed.width * trimmed.height >= LEAST_JPEG_PIXELS;
    const PictureAsset picture{.drawn = inUnits(kept),
                               .box = box.value_or(inUnits(tight)),
                               .pixelWidth = trimmed.width,
                               .pixelHeight = trimmed.height,
                               .opaque = opaque,
                               .hitMask = hitMaskOf(trimmed, inUnits(kept))};
    const bool fillsView = trimmed.width == raster.width && trimmed.height == raster.height;
    // A palette may shift colours slightly, so pictures that fill their view skip it. If
    // Palette::of declines, the full-colour PNG below takes over.
    if (const std::optional<Palette> palette = fillsView || asJpeg ? std::nullopt : Palette::of(trimmed))
        return {picture, ".png", indexedPng(*palette, trimmed.width, trimmed.height)};
    return {picture, asJpeg ? ".jpg" : ".png", encoded(trimmed, asJpeg)};
}
