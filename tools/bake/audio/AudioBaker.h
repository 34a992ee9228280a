#pragma once

#include "bake/Baker.h"

/// Bakes the tunes of music/, and the effects and voices of sounds/.
class AudioBaker : public Baker {
public:
    std::vector<Job> plan(const Sources& sources, Problems& problems) override;
};
