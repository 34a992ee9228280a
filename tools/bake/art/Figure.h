#pragma once

#include "bake/Problems.h"
#include "runtime/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// What clips need to know of a picture that is also baked in parts.
struct Figure {
    struct Part {
        std::string name;
        std::string movesAs; ///< its own name, or that of the part that it moves with
        Point pivot;
    };

    std::vector<Part> parts; ///< back to front
    std::optional<Rect> box; ///< of the whole picture, if it states one
    std::string motion;      ///< the clip that a clip of the figure's name takes after, if any
    Place place;
};

using Figures = std::map<std::string, Figure>;
