#pragma once

#include "ui/Window_Text.h"

#include <functional>

/// How the small games begin: a second of nothing, then "3", "2", "1" and "GO!" for a second each, in the double size
/// and in the box and format given. Then it removes itself and calls back.
class Game_Countdown : public Node {
public:
    Game_Countdown(const Rect& box, Window_Text::Format format, std::function<void()> start);

private:
    void tick();

    Ref<Window_Text> myText;
    std::function<void()> myStart;
    std::size_t myTicks = 0;
};
