#pragma once

#include "core/Game_Feedback.h"

/// Plays what the rules want heard, and lays what they want seen over the current scene.
class Screen_Feedback : public Game_Feedback {
public:
    void playSound(std::string_view name) override;
    void showAchievement(int id) override;
    void floatObject(int id, int level, Point at) override;
    void floatMessage(std::string_view text, Point at) override;
    double musicPosition() const override;
};
