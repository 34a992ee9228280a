#pragma once

#include "runtime/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

/// Pixels as 0xAARRGGBB with the colour multiplied by the alpha, row by row.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }
    Raster cut(int left, int top, int newWidth, int newHeight) const;
};

/// A picture ready for the renderer: a document that needs no other file, and the pixels to take from it.
struct Plate {
    std::string svg;
    int width = 0;
    int height = 0;
    int margin = 0; ///< the document is this much larger all round, since filters stop at its edge
    /// The pictures placed in this one, which are rendered first; `svg` holds their placeholders.
    std::vector<Plate> placed;

    static std::string placeholder(std::size_t index) { return "placed:" + std::to_string(index) + ";"; }

    /// All that the pixels depend on.
    std::string recipe() const;

    Raster render() const;
};
