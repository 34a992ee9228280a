#pragma once

#include "bake/art/Plate.h"

#include <optional>

/// A picture in at most 256 colours. Flat shapes under the shared finish lose nothing that can be seen, and their
/// file is a third of the size and decodes that much faster.
class Palette {
public:
    /// Null when the picture has too many colours for that to pass unnoticed.
    static std::optional<Palette> of(const Raster& raster);

    /// Premultiplied, like the raster's pixels.
    std::vector<std::uint32_t> colours;
    std::vector<std::uint8_t> indices;
};
