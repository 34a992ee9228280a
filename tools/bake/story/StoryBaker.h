#pragma once

#include "bake/Baker.h"

/// Checks the scripts of story/ against the cast list, by reading them as the game will, and copies them.
class StoryBaker : public Baker {
public:
    std::vector<Job> plan(const Sources& sources, Problems& problems) override;
};
