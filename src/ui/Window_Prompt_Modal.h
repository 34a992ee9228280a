#pragma once

#include "ui/Window_Prompt.h"

/// A question that keeps the pointer from all else, so that what it asks about cannot change under it. It closes
/// itself.
class Window_Prompt_Modal : public Window_Prompt {
public:
    Window_Prompt_Modal(std::string_view message, std::function<void()> onYes);
};
