#pragma once

#include "runtime/Injected.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

/// How much of each pixel a glyph covers, and where that patch lies from the pen.
struct GlyphMask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// The game's one typeface.
class Font {
public:
    // As shares of the text's size.
    static constexpr double LINE_HEIGHT = 1.2;
    static constexpr double ASCENT = 0.94;

    /// Throws LibraryError when the bytes are no font; `path` names the file that they came from.
    Font(std::string bytes, const std::string& path);
    ~Font();

    static Font& get() { return Injected<Font>::get(); }

    bool has(char32_t character) const;
    /// How far the pen moves after `character` when `next` follows it, as a share of the size.
    double advance(char32_t character, char32_t next);
    GlyphMask rasterise(char32_t character, double pixelSize);

private:
    struct Faces;

    std::unique_ptr<Faces> myFaces;
    std::unordered_map<std::uint64_t, double> myAdvances;
};
