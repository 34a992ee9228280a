#pragma once

#include "ui/Window_Framed.h"

#include <span>

/// The tavern's jukebox. Finishing a chapter unlocks its tunes, and the one picked plays on after the window closes.
class Scene_Music : public Window_Framed {
public:
    struct Track {
        std::string_view title;
        std::string_view music;
        /// An achievement, or ALWAYS.
        int unlockedBy;
    };

    static constexpr int ALWAYS = -1;

    static std::span<const Track> tracks();

    explicit Scene_Music(Window_Base* parentWindow);
};
