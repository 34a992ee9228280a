/*
 * Opens bare SDL windows, with no game in them. Both uses first go through the same video start,
 * which gives SDL its hints before the subsystem comes up, since the driver is chosen at that
 * moment. One use paints a single black frame, traces it and then idles until the process is
 * ended. The other holds a small window that has asked for the input focus, and gives the window
 * and the video subsystem back when it goes.
 */
#include "playtest/OwnWindows.h"

#include "playtest/Registry.h"
#include "runtime/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/Desktop.h"
#include "runtime/platform/Sdl.h"

#include <cstdio>
#include <thread>

namespace {

void startVideo() {
    // The hints that the game gives before it opens its window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Without this variable there is no Wayland socket to be found, so only the drivers named here
    // are tried.
    if (!SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw PlaytestFailure(std::string("no display: ") + SDL_GetError());
}

} // namespace

int showBareWindow() {
    try {
        startVideo();
    } catch (const PlaytestFailure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
    // As large a multiple of the screen as the display holds, as the game's.
    const int width = static_cast<int>(Stage::SCREEN.width);
    const int height = static_cast<int>(Stage::SCREEN.height);
    SDL_Rect desktop = {0, 0, width, height};
    // If this fails, `desktop` keeps the size of one screen and the multiple comes out as 1.
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Whole multiples only: a desktop 2.6 screens wide and 2.3 high gives 2. One smaller than the
    // screen would give 0, hence the lower bound of 1.
    const int multiple = std::max(1, std::min(desktop.w / width, desktop.h / height));
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * multiple, height * multiple,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        return EXIT_FAILURE;
    SDL_ShowWindow(window);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface)
        return EXIT_FAILURE;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window);
    // Traced only after the surface has been handed over, so the time up to here includes showing
    // it.
    trace(Desktop::FIRST_FRAME);
    // Events are taken and dropped, a request to close among them; only an error from SDL ends the
    // loop.
    for (SDL_Event event; SDL_WaitEvent(&event) != 0;) {
    }
    return EXIT_SUCCESS;
}

FocusTaker::FocusTaker() {
    startVideo();
    myWindow = SDL_CreateWindow("playtest", 0, 0, 64, 64, SDL_WINDOW_BORDERLESS);
    if (!myWindow) {
        // The destructor does not run when the constructor throws, so the subsystem is given back
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw PlaytestFailure(std::string("cannot open a window: ") + SDL_GetError());
    }
    SDL_RaiseWindow(myWindow);
    SDL_SetWindowInputFocus(myWindow);
    // The display hears of it only when the events are pumped.
    for (int pump = 0; pump < 10; ++pump) {
        // Ten rounds of 20 ms hold the caller for at least 200 ms.
        SDL_PumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

FocusTaker::~FocusTaker() {
    SDL_DestroyWindow(myWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
