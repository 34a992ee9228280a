#pragma once

#include "runtime/display/Clip.h"

class Game_DChar;
class Game_DUnit;

/// Shows a unit of a dungeon room.
class Unit_Sprite : public Node {
public:
    explicit Unit_Sprite(const Game_DUnit& unit);

    Clip& mc() const { return *myClip; }

    /// Takes up the unit's place, and its pose if that has changed.
    void follow(const Game_DChar& unit);
    /// Plays a short clip over the unit's head.
    void emote(std::string_view name);

private:
    Ref<Clip> myClip;
    Point myEmotePlace;
    std::string_view myLabel;
};
