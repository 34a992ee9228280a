#include "runtime/render/Bitmap.h"

#include "runtime/Parallel.h"
#include "runtime/library/Library.h"
#include "runtime/platform/Sdl.h"
#include "runtime/render/Pixel.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <string_view>
#include <vector>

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

/// Whether the bytes end as a picture should. The decoders cannot be left to notice a file that was cut short: one
/// makes up the rest, the other prints.
bool whole(std::string_view bytes) {
    constexpr std::string_view JPEG_END = "\xff\xd9";
    constexpr std::string_view PNG_END = "IEND\xae\x42\x60\x82";
    return bytes.ends_with(JPEG_END) || bytes.ends_with(PNG_END);
}

struct DecodingFailure {};

/// A PNG of the kinds that the bake writes, read row by row straight into a bitmap: eight bits a channel or an index,
/// not interlaced.
class PngReader {
public:
    explicit PngReader(std::string_view bytes) : myRest(bytes) {
        myPng.png = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr, [](png_structp, png_const_charp) { throw DecodingFailure{}; },
            [](png_structp, png_const_charp) {});
        if (!myPng.png)
            throw DecodingFailure{};
        myPng.info = png_create_info_struct(myPng.png);
        if (!myPng.info)
            throw DecodingFailure{};
        png_set_read_fn(myPng.png, this, [](png_structp png, png_bytep into, png_size_t size) {
            auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
            if (size > reader.myRest.size())
                throw DecodingFailure{};
            std::copy_n(reader.myRest.begin(), size, into);
            reader.myRest.remove_prefix(size);
        });
        png_read_info(myPng.png, myPng.info);
    }

    int width() const { return static_cast<int>(png_get_image_width(myPng.png, myPng.info)); }
    int height() const { return static_cast<int>(png_get_image_height(myPng.png, myPng.info)); }

    /// Bytes in a pixel, or 0 when it is not a kind that read() knows.
    int pixelBytes() const {
        if (png_get_bit_depth(myPng.png, myPng.info) != 8 ||
            png_get_interlace_type(myPng.png, myPng.info) != PNG_INTERLACE_NONE)
            return 0;
        switch (png_get_color_type(myPng.png, myPng.info)) {
        case PNG_COLOR_TYPE_PALETTE: return 1;
        case PNG_COLOR_TYPE_RGB: return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
        default: return 0;
        }
    }

    void read(Bitmap& bitmap) {
        const int bytes = pixelBytes();
        std::array<std::uint32_t, 256> colours{};
        if (bytes == 1) {
            png_colorp palette = nullptr;
            int count = 0;
            png_get_PLTE(myPng.png, myPng.info, &palette, &count);
            png_bytep alphas = nullptr;
            int clear = 0;
            png_get_tRNS(myPng.png, myPng.info, &alphas, &clear, nullptr);
            for (int i = 0; i < count; ++i)
                colours[i] = premultiplied(palette[i].red << 16 | palette[i].green << 8 | palette[i].blue,
                                           i < clear ? alphas[i] : 0xff);
        }
        std::vector<std::uint8_t> row(static_cast<std::size_t>(width()) * bytes);
        for (int y = 0; y < height(); ++y) {
            png_read_row(myPng.png, row.data(), nullptr);
            std::uint32_t* to = bitmap.row(y);
            const std::uint8_t* from = row.data();
            if (bytes == 1)
                std::transform(from, from + width(), to, [&](std::uint8_t index) { return colours[index]; });
            for (int x = 0; bytes > 1 && x < width(); ++x, from += bytes) {
                const std::uint32_t colour = from[0] << 16 | from[1] << 8 | from[2];
                to[x] = bytes == 4 ? premultiplied(colour, from[3]) : 0xff000000 | colour;
            }
        }
    }

private:
    /// libpng's decoder, which goes with its owner even when that fails to be made.
    struct Decoder {
        Decoder() = default;
        ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
        Decoder(const Decoder&) = delete;
        Decoder& operator=(const Decoder&) = delete;

        png_structp png = nullptr;
        png_infop info = nullptr;
    };

    std::string_view myRest;
    Decoder myPng;
};

/// libjpeg's decoder, which goes with its owner even when that fails to be made.
struct JpegDecoder : jpeg_decompress_struct {
    JpegDecoder() : jpeg_decompress_struct{} {}
    ~JpegDecoder() { jpeg_destroy_decompress(this); } // which does nothing until it is set up
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
};

/// One pass over a JPEG, from its first row down.
class JpegReader {
public:
    explicit JpegReader(std::string_view bytes) {
        myDecoder.err = jpeg_std_error(&myErrors);
        myErrors.error_exit = [](j_common_ptr) { throw DecodingFailure{}; };
        // A warning means damaged data, which the decoder would make up.
        myErrors.emit_message = [](j_common_ptr, int level) {
            if (level < 0)
                throw DecodingFailure{};
        };
        jpeg_create_decompress(&myDecoder);
        jpeg_mem_src(&myDecoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&myDecoder, TRUE);
        // Straight into the bitmap's layout, alpha and all.
        myDecoder.out_color_space = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
        jpeg_start_decompress(&myDecoder);
    }
    int width() const { return static_cast<int>(myDecoder.output_width); }
    int height() const { return static_cast<int>(myDecoder.output_height); }

    /// Decodes the rows from `first` to `last` into `bitmap`, which is as large as the picture. Those above are only
    /// read past, which costs a good deal less than decoding them, and leaves the rest exactly as in one pass.
    void read(int first, int last, Bitmap& bitmap) {
        if (first > 0)
            jpeg_skip_scanlines(&myDecoder, first);
        while (static_cast<int>(myDecoder.output_scanline) < last) {
            auto* row = reinterpret_cast<JSAMPROW>(bitmap.row(static_cast<int>(myDecoder.output_scanline)));
            jpeg_read_scanlines(&myDecoder, &row, 1);
        }
    }

private:
    jpeg_error_mgr myErrors{}; ///< before the decoder, which uses it until it goes
    JpegDecoder myDecoder;
};

} // namespace

Bitmap::Bitmap(int width, int height)
    : Bitmap(width, height, std::make_unique<std::uint32_t[]>(static_cast<std::size_t>(width) * height)) {}

Bitmap::Bitmap(int width, int height, std::unique_ptr<std::uint32_t[]> pixels)
    : myWidth(width), myHeight(height), myPixels(std::move(pixels)) {}

Bitmap Bitmap::unfilled(int width, int height) {
    return {width, height, std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(width) * height)};
}

Bitmap Bitmap::load(const std::string& path, int bands) {
    std::size_t size = 0;
    const Owned<char, SDL_free> file(static_cast<char*>(SDL_LoadFile(path.c_str(), &size)));
    if (!file)
        throw LibraryError("the picture " + path + " is missing or damaged");
    return decode({file.get(), size}, path, bands);
}

Bitmap Bitmap::decode(std::string_view bytes, const std::string& path, int bands) {
    const std::string damaged = "the picture " + path + " is missing or damaged";
    if (!whole(bytes))
        throw LibraryError(damaged);
    if (bytes.starts_with("\xff\xd8")) {
        try {
            return loadJpeg(bytes, bands);
        } catch (const DecodingFailure&) {
            throw LibraryError(damaged);
        }
    }

    try {
        PngReader png(bytes);
        if (png.pixelBytes() != 0) {
            Bitmap bitmap = unfilled(png.width(), png.height());
            png.read(bitmap);
            return bitmap;
        }
    } catch (const DecodingFailure&) {
        throw LibraryError(damaged);
    }

    // Other kinds go through SDL, which would otherwise set its decoder up on whichever threads came first.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG);
    const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!surface)
        throw LibraryError(damaged);
    Bitmap bitmap = unfilled(surface->w, surface->h);
    switch (surface->format->format) {
    case SDL_PIXELFORMAT_INDEX8: expand(*surface, bitmap); break;
    case SDL_PIXELFORMAT_RGB24: convert<3>(*surface, bitmap); break;
    case SDL_PIXELFORMAT_RGBA32: convert<4>(*surface, bitmap); break;
    default: throw LibraryError("the picture " + path + " is not one that the bake wrote");
    }
    return bitmap;
}

Bitmap Bitmap::loadJpeg(std::string_view bytes, int bands) {
    // Each band has a reader of its own; the first also tells the size.
    std::vector<std::unique_ptr<JpegReader>> readers;
    readers.push_back(std::make_unique<JpegReader>(bytes));
    const int height = readers.front()->height();
    bands = std::clamp(bands, 1, std::max(1, height));
    readers.resize(bands);
    Bitmap bitmap = unfilled(readers.front()->width(), height);
    inParallel(static_cast<std::size_t>(bands), [&](std::size_t band) {
        if (!readers[band])
            readers[band] = std::make_unique<JpegReader>(bytes);
        const auto edge = [&](std::size_t b) { return static_cast<int>(height * b / bands); };
        readers[band]->read(edge(band), edge(band + 1), bitmap);
    });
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
