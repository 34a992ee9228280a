#pragma once

#include "runtime/display/Clip.h"

/// A page of the ways to support the game, over the title.
class cSupport : public Clip {
public:
    cSupport();
};
