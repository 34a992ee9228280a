#include "runtime/render/Bitmap.h"

#include "runtime/library/Library.h"
#include "runtime/platform/Sdl.h"
#include "runtime/render/Pixel.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>

namespace {

std::uint32_t premultiplied(std::uint32_t colour, std::uint32_t alpha) {
    return alpha << 24 | Pixel::scaled(colour, Pixel::weightOf(alpha));
}

template <int BYTES>
void convert(const SDL_Surface& surface, Bitmap& bitmap) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        std::uint32_t* to = bitmap.row(y);
        for (int x = 0; x < surface.w; ++x, from += BYTES) {
            const std::uint32_t colour = from[0] << 16 | from[1] << 8 | from[2];
            to[x] = BYTES == 4 ? premultiplied(colour, from[BYTES - 1]) : 0xff000000 | colour;
        }
    }
}

void expand(SDL_Surface& surface, Bitmap& bitmap) {
    const SDL_Palette& palette = *surface.format->palette;
    std::array<std::uint32_t, 256> colours{};
    for (int i = 0; i < palette.ncolors; ++i) {
        const SDL_Color& colour = palette.colors[i];
        colours[i] = premultiplied(colour.r << 16 | colour.g << 8 | colour.b, colour.a);
    }
    // SDL reports a palette whose only clear entry is quite clear as a colour key.
    if (Uint32 key = 0; SDL_GetColorKey(&surface, &key) == 0)
        colours[key & 0xff] = 0;
    for (int y = 0; y < surface.h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        std::transform(from, from + surface.w, bitmap.row(y), [&](std::uint8_t index) { return colours[index]; });
    }
}

/// Null when the file is missing or damaged.
Surface decode(const std::string& path) {
    // SDL would otherwise set its decoders up on whichever threads came first.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    std::size_t size = 0;
    const Owned<char, SDL_free> file(static_cast<char*>(SDL_LoadFile(path.c_str(), &size)));
    // The decoders cannot be left to notice a file that was cut short: one makes up the rest, the other prints.
    constexpr std::string_view JPEG_END = "\xff\xd9";
    constexpr std::string_view PNG_END = "IEND\xae\x42\x60\x82";
    const std::string_view bytes(file.get(), file ? size : 0);
    if (!bytes.ends_with(JPEG_END) && !bytes.ends_with(PNG_END))
        return nullptr;
    return Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(size)), SDL_TRUE));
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
    const Surface surface = decode(path);
    if (!surface)
        throw LibraryError("the picture " + path + " is missing or damaged");

    Bitmap bitmap = unfilled(surface->w, surface->h);
    switch (surface->format->format) {
    case SDL_PIXELFORMAT_INDEX8: expand(*surface, bitmap); break;
    case SDL_PIXELFORMAT_RGB24: convert<3>(*surface, bitmap); break;
    case SDL_PIXELFORMAT_RGBA32: convert<4>(*surface, bitmap); break;
    default: throw LibraryError("the picture " + path + " is not one that the bake wrote");
    }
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
