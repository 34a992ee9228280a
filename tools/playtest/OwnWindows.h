#pragma once

struct SDL_Window;

/// What `playtest BARE_WINDOW` does: opens a window as the game does to draw in software, shows one black frame in it,
/// traces that as the game traces its first, and waits to be ended. It is the bench's measure for a start.
int showBareWindow();
constexpr const char* BARE_WINDOW = "--bare-window";

/// A small window of playtest's own that takes the input focus from every other, for as long as it is open.
class FocusTaker {
public:
    /// Throws PlaytestFailure when there is no display.
    FocusTaker();
    ~FocusTaker();
    FocusTaker(const FocusTaker&) = delete;
    FocusTaker& operator=(const FocusTaker&) = delete;

private:
    SDL_Window* myWindow;
};
