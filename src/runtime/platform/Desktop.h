#pragma once

#include <functional>
#include <string>

/// Runs a game on this machine, in a window.
namespace Desktop {

/// The notes traced once the first frame has been shown, and as the window loses the focus and gains it again.
constexpr const char* FIRST_FRAME = "first frame shown";
constexpr const char* IN_BACKGROUND = "in the background";
constexpr const char* IN_FOREGROUND = "in the foreground";

struct Game {
    std::string title;
    std::string program; ///< names the folders of its library and its saves
    std::string icon;    ///< a picture of the library, which the desktop shows for the window; none when empty
    /// Puts the game on the stage.
    std::function<void()> start;
};

/// Plays until the game quits, and answers the exit status. What keeps it from running is reported in one line.
int run(const Game& game);

/// Where the library lies: share/<program> beside the folder of the running program, built or installed.
std::string libraryFolder(const std::string& program);

} // namespace Desktop
