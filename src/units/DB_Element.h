#pragma once

#include "units/ElementIds.h"

#include <array>
#include <string_view>

/// What the elements are called.
namespace DB_Element {

/// One percentage for each element, indexed by its id.
using Resists = std::array<double, NUM_ELEMENTS>;

/// Empty for an id that is no element.
constexpr std::string_view getName(int id) {
    constexpr std::string_view names[NUM_ELEMENTS] = {"NON ELEMENTAL", "FIRE", "WATER", "EARTH", "WIND", "PHYSICAL"};
    return id >= 0 && id < NUM_ELEMENTS ? names[id] : "";
}

} // namespace DB_Element
