#pragma once

#include "runtime/Geometry.h"

#include <span>

/// The path that each talent class draws on its grid, the same for every hero and level.
namespace DB_Grid_Node {

/// The top-left corners of the nodes, in learning order. Every layout is longer than the lists laid on it.
std::span<const Point> getLayout(int tClass);

} // namespace DB_Grid_Node
