#pragma once

#include "runtime/Geometry.h"

#include <string_view>

/// How the rules make themselves seen and heard. They call Game_System::feedback(); the screens implement it.
class Game_Feedback {
public:
    virtual ~Game_Feedback() = default;

    virtual void playSound(std::string_view name) = 0;
    /// The toast of an achievement that has just been reached.
    virtual void showAchievement(int id) = 0;
    /// An object that rises over the scene, such as one just stolen.
    virtual void floatObject(int id, int level, Point at) = 0;
    /// A short message that rises over the scene.
    virtual void floatMessage(std::string_view text, Point at) = 0;
    /// How far the tune has played, in milliseconds.
    virtual double musicPosition() const = 0;
};
