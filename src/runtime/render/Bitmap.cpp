#include "runtime/render/Bitmap.h"

#include "runtime/library/Library.h"
#include "runtime/platform/Sdl.h"
#include "runtime/render/Pixel.h"

#include <SDL_image.h>

#include <algorithm>

namespace {

template <int BYTES>
void convert(const SDL_Surface& surface, Bitmap& bitmap) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        std::uint32_t* to = bitmap.row(y);
        for (int x = 0; x < surface.w; ++x, from += BYTES) {
            const std::uint32_t colour = from[0] << 16 | from[1] << 8 | from[2];
            const std::uint32_t alpha = BYTES == 4 ? from[BYTES - 1] : 255;
            to[x] = alpha << 24 | (alpha == 255 ? colour : Pixel::scaled(colour, Pixel::weightOf(alpha)));
        }
    }
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : Bitmap(width, height, std::make_unique<std::uint32_t[]>(static_cast<std::size_t>(width) * height)) {}

Bitmap::Bitmap(int width, int height, std::unique_ptr<std::uint32_t[]> pixels)
    : myWidth(width), myHeight(height), myPixels(std::move(pixels)) {}

Bitmap Bitmap::unfilled(int width, int height) {
    return {width, height, std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(width) * height)};
}

Bitmap Bitmap::load(const std::string& path) {
    Surface surface(IMG_Load(path.c_str()));
    const bool opaque = surface && surface->format->format == SDL_PIXELFORMAT_RGB24;
    if (surface && !opaque && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw LibraryError("the picture " + path + " is missing or damaged");

    Bitmap bitmap = unfilled(surface->w, surface->h);
    bitmap.opaque = opaque;
    (opaque ? convert<3> : convert<4>)(*surface, bitmap);
    return bitmap;
}

bool Bitmap::savePng(const std::string& path) const {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(myPixels.get(), myWidth, myHeight, 32, myWidth * 4, SDL_PIXELFORMAT_RGB888));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Bitmap Bitmap::halved() const {
    Bitmap half = unfilled((myWidth + 1) / 2, (myHeight + 1) / 2);
    half.opaque = opaque;
    for (int y = 0; y < half.myHeight; ++y) {
        const std::uint32_t* upper = row(2 * y);
        const std::uint32_t* lower = row(std::min(2 * y + 1, myHeight - 1));
        for (int x = 0; x < half.myWidth; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, myWidth - 1);
            half.row(y)[x] = Pixel::mixed(Pixel::mixed(upper[left], upper[right], 128),
                                          Pixel::mixed(lower[left], lower[right], 128), 128);
        }
    }
    return half;
}
