#pragma once

#include "playtest/Adventurer.h"
#include "playtest/Explorer.h"
#include "support/OnScreen.h"

/// Plays the real game by pointer, through dungeons, battles and cutscenes.
class Adventuring : public OnScreen {
protected:
    Adventurer player{rig};
};
