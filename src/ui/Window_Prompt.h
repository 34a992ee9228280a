#pragma once

#include "ui/Game_Event.h"
#include "ui/Window_Base.h"

/// A yes/no question in the middle of the screen. Every click dispatches PROMPT_ANS; the owner then calls close().
class Window_Prompt : public Window_Base {
public:
    enum Answer : int { NO, YES };

    explicit Window_Prompt(std::string_view message, std::string_view yes = "YES", std::string_view no = "NO");

    void destroy() override { destroyBase(); }

private:
    void addAnswer(std::string_view label, Point place, Answer answer);
};
