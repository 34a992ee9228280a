#pragma once

#include "runtime/display/Clip.h"

/// A small figure on the world map, facing the player.
class Game_Chibi : public Clip {
public:
    explicit Game_Chibi(std::string_view graphic) : Clip(graphic) { gotoAndPlay("front"); }
};
