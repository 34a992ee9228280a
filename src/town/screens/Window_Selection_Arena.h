#pragma once

#include "ui/Window_Selection_Page.h"

/// A paged list of arena events. One that is still locked hides its title and reports LOCKED.
class Window_Selection_Arena : public Window_Selection_Page {
public:
    static constexpr int LOCKED = -1;

    explicit Window_Selection_Arena(std::vector<int> events);
};
