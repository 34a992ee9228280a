#pragma once

#include "runtime/display/Node.h"

#include <functional>

/// The three tracks, each with its best time and its medal.
class Window_Ski_Menu : public Node {
public:
    explicit Window_Ski_Menu(const std::function<void(int track)>& runTrack);
};
