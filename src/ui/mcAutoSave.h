#pragma once

#include "runtime/display/Clip.h"

/// Tells how an autosave went, and removes itself: `add<mcAutoSave>(Game_System::autoSave())`.
class mcAutoSave : public Clip {
public:
    explicit mcAutoSave(bool saved) : Clip(saved ? "mcAutoSave" : "mcAutoSaveFailed") {}
};
