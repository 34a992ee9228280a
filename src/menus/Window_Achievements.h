#pragma once

#include "ui/Window_Framed.h"

class Window_Pager;
class Window_Selection;

/// The achievements, ten to a page, with those that are reached in gold.
class Window_Achievements : public Window_Framed {
public:
    Window_Achievements();

private:
    void setupButtons();

    Ref<Window_Pager> wPager;
    Ref<Window_Selection> wList;
};
