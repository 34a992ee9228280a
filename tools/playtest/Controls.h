#pragma once

#include "runtime/display/Node.h"

/// The nodes within `root` that show and listen for the pointer, covered or not, back to front.
std::vector<Node*> controlsIn(Node& root);
