#pragma once

#include "bake/Baker.h"
#include "bake/art/Plate.h"

/// Trims the pixels that cover `view`, measures them and encodes them. Without a `box`, what is drawn is measured.
Product makePictureFile(const Raster& raster, const Rect& view, const std::optional<Rect>& box);
