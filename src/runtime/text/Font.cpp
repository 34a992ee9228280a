#include "runtime/text/Font.h"

#include "runtime/library/Library.h"
#include "runtime/platform/Sdl.h"
#include "runtime/text/Utf8.h"

#include <SDL_ttf.h>

#include <cmath>

namespace {

// Measuring at a size this large makes whole pixels fine enough for every size in the game.
constexpr int MEASURING_SIZE = 1000;
// Sizes are whole points, so quarter pixels are had by asking for a quarter of the usual 72 dots an inch.
constexpr int STEPS_PER_PIXEL = 4;
constexpr unsigned DOTS_PER_INCH = 72 / STEPS_PER_PIXEL;

using Face = Owned<TTF_Font, TTF_CloseFont>;

Face open(const std::string& bytes, const std::string& path) {
    Face face(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, MEASURING_SIZE));
    if (!face)
        throw LibraryError("the font " + path + " is missing or damaged");
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

struct Typesetter {
    Typesetter() { TTF_Init(); }
    ~Typesetter() { TTF_Quit(); }
};

} // namespace

struct Font::Faces {
    Faces(std::string fontBytes, const std::string& path)
        : bytes(std::move(fontBytes)), measuring(open(bytes, path)), drawing(open(bytes, path)) {}

    std::string bytes; ///< which both faces read for as long as they live
    Typesetter typesetter;
    Face measuring;
    Face drawing;
    int drawingSteps = 0;
};

Font::Font(std::string bytes, const std::string& path) : myFaces(std::make_unique<Faces>(std::move(bytes), path)) {}

Font::~Font() = default;

bool Font::has(char32_t character) const {
    return TTF_GlyphIsProvided32(myFaces->measuring.get(), character) != 0;
}

double Font::advance(char32_t character, char32_t next) {
    // Glyphs are drawn one by one, so the pairs that the font would join into a ligature are measured apart.
    if (next <= U' ' || character == U'f')
        next = U'|';
    const auto [entry, isNew] = myAdvances.try_emplace(std::uint64_t{character} << 32 | next);
    if (isNew) {
        // Only a whole string is kerned. The bars keep a glyph's overhang out of the measure.
        const auto widthOf = [this](const std::u32string& characters) {
            int width = 0;
            TTF_SizeUTF8(myFaces->measuring.get(), encodeUtf8(U'|' + characters + U'|').c_str(), &width, nullptr);
            return static_cast<double>(width) / MEASURING_SIZE;
        };
        entry->second = std::max(0.0, widthOf({character, next}) - widthOf({next}));
    }
    return entry->second;
}

GlyphMask Font::rasterise(char32_t character, double pixelSize) {
    TTF_Font* face = myFaces->drawing.get();
    const int steps = std::max(1, static_cast<int>(std::lround(pixelSize * STEPS_PER_PIXEL)));
    if (std::exchange(myFaces->drawingSteps, steps) != steps)
        TTF_SetFontSizeDPI(face, steps, DOTS_PER_INCH, DOTS_PER_INCH);

    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    // A shaded glyph comes as one byte a pixel, which is its coverage.
    const Surface surface(TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface)
        return {};
    GlyphMask mask = {std::min(left, 0), -std::max(top, TTF_FontAscent(face)), surface->w, surface->h};
    for (int row = 0; row < surface->h; ++row) {
        const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
        mask.coverage.insert(mask.coverage.end(), pixels, pixels + surface->w);
    }
    return mask;
}
