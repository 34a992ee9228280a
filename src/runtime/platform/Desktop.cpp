#include "runtime/platform/Desktop.h"

#include "runtime/Calendar.h"
#include "runtime/Random.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"
#include "runtime/library/Library.h"
#include "runtime/platform/FileStore.h"
#include "runtime/platform/Speakers.h"
#include "runtime/platform/Window.h"
#include "runtime/render/Bitmap.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto FRAME = std::chrono::nanoseconds(std::chrono::seconds(1)) / FRAMES_PER_SECOND;
// A slow machine skips up to this many draws to keep the pace, and beyond that lets the game slow down.
constexpr int MAX_STEPS_PER_DRAW = 4;

class SystemCalendar : public Calendar {
    Date read() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    }
};

class Video {
public:
    Video() {
        // SIGINT and SIGTERM end the program at once; SDL would turn them into a request to close the window.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        std::signal(SIGINT, SIG_DFL);
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // An empty SDL_VIDEODRIVER names no driver, which SDL would take as leave to try every one it has.
        if (const char* named = SDL_getenv("SDL_VIDEODRIVER"); named && !*named)
            ::unsetenv("SDL_VIDEODRIVER");
        // Wayland cannot be reached without this folder, and its library would complain on the terminal.
        if (!SDL_getenv("XDG_RUNTIME_DIR"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw noDisplay(SDL_GetError());
        // Without a display SDL falls back on a driver that shows nothing, which is only of use when asked for.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            SDL_Quit();
            throw noDisplay("neither X11 nor Wayland could be reached");
        }
        SDL_StopTextInput();
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

private:
    /// Says what to do, for a player who started the game from a terminal with no desktop behind it, or with one
    /// named that could not be reached.
    static std::runtime_error noDisplay(const std::string& why) {
        // A driver variable that names none of SDL's drivers is what stands in the way, however the display is set.
        if (const char* asked = SDL_getenv("SDL_VIDEODRIVER"); asked && *asked && !namesADriver(asked)) {
            std::string drivers;
            for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
                drivers += (i == 0 ? "" : ", ") + std::string(SDL_GetVideoDriver(i));
            return std::runtime_error("no display (" + why + "): SDL_VIDEODRIVER=" + asked +
                                      " names no video driver that the game has (" + drivers +
                                      "): unset SDL_VIDEODRIVER, and the game finds the desktop's display itself");
        }
        std::string named;
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
            if (const char* value = SDL_getenv(variable); value && *value)
                named += (named.empty() ? "" : " and ") + std::string(variable) + "=" + value;
        return std::runtime_error(
            "no display (" + why + "): the game needs a desktop session for its window" +
            (named.empty() ? ", or DISPLAY or WAYLAND_DISPLAY set" : ", and " + named + " could not be reached"));
    }

    /// Whether any of the comma-separated names is that of a driver SDL has, as SDL compares them.
    static bool namesADriver(std::string_view names) {
        for (size_t from = 0; from <= names.size();) {
            const size_t to = std::min(names.find(',', from), names.size());
            const std::string name(names.substr(from, to - from));
            for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
                if (SDL_strcasecmp(name.c_str(), SDL_GetVideoDriver(i)) == 0)
                    return true;
            from = to + 1;
        }
        return false;
    }
};

/// Feeds the machine's events to a runtime, steps it on time and shows what it draws.
class MainLoop : public Host {
public:
    MainLoop(const Library& library, const Desktop::Game& game)
        : myWindow(game.title, iconOf(library, game.icon)), myRuntime(library, *this, &mySpeakers) {}

    void run() {
        Clock::time_point due = Clock::now();
        while (!myQuit) {
            present();
            if (!myRuntime.inForeground()) {
                if (SDL_Event event; SDL_WaitEvent(&event) != 0)
                    handle(event);
                due = Clock::now();
                continue;
            }
            std::this_thread::sleep_until(due + FRAME);
            for (SDL_Event event; SDL_PollEvent(&event) != 0;)
                handle(event);
            due = std::max(due, Clock::now() - MAX_STEPS_PER_DRAW * FRAME);
            for (const auto now = Clock::now(); due + FRAME <= now && !myQuit; due += FRAME)
                myRuntime.step();
        }
    }

private:
    static std::optional<Bitmap> iconOf(const Library& library, const std::string& icon) {
        if (icon.empty())
            return std::nullopt;
        const PictureAsset* picture = library.picture(icon);
        if (!picture || picture->file.empty())
            throw LibraryError("the library has no picture " + icon);
        // Read through the library, so that a damaged icon is named as any other damaged file is.
        return Bitmap::decode(library.read(picture->file), library.path(picture->file));
    }

    void openUrl(const std::string& url) override { SDL_OpenURL(url.c_str()); }
    void copyToClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    void keepAwake(bool awake) override { (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)(); }
    void quit() override { myQuit = true; }

    void present() {
        myRuntime.draw(myDrawList);
        myWindow.show(myDrawList);
        myWindow.setHandCursor(stage().wantsHandCursor());
        // A touch screen shows its keyboard for as long as this is on.
        if (const bool typing = stage().keyboardHolder() != nullptr; typing != (SDL_IsTextInputActive() == SDL_TRUE))
            (typing ? SDL_StartTextInput : SDL_StopTextInput)();
    }

    // SDL reports a finger as the mouse.
    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEMOTION:
            myRuntime.post({Input::Kind::Move, myWindow.toLogical(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handle(event.button); break;
        case SDL_KEYDOWN: handle(event.key); break;
        case SDL_TEXTINPUT: myRuntime.post({.kind = Input::Kind::Type, .text = event.text.text}); break;
        case SDL_WINDOWEVENT: handle(event.window); break;
        case SDL_RENDER_DEVICE_RESET: myWindow.forgetTextures(); break;
        case SDL_QUIT: quit(); break;
        default: break;
        }
    }

    void handle(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT)
            return;
        const bool down = event.state == SDL_PRESSED;
        myRuntime.post({down ? Input::Kind::Press : Input::Kind::Release, myWindow.toLogical(event.x, event.y)});
        if (!down && event.which == SDL_TOUCH_MOUSEID)
            myRuntime.post({Input::Kind::Leave});
    }

    void handle(const SDL_KeyboardEvent& event) {
        if (event.keysym.sym == SDLK_BACKSPACE)
            myRuntime.post({Input::Kind::Erase});
        else if ((event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) && event.repeat == 0)
            myRuntime.post({Input::Kind::Back});
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: myWindow.invalidate(); break;
        case SDL_WINDOWEVENT_LEAVE: myRuntime.post({Input::Kind::Leave}); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setForeground(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: setForeground(false); break;
        case SDL_WINDOWEVENT_CLOSE:
            // The question that follows has to be seen, even when the window was in the background.
            myWindow.raise();
            setForeground(true);
            myRuntime.post({Input::Kind::Back});
            break;
        default: break;
        }
    }

    void setForeground(bool foreground) {
        if (foreground != myRuntime.inForeground())
            trace(foreground ? Desktop::IN_FOREGROUND : Desktop::IN_BACKGROUND);
        myRuntime.setForeground(foreground);
        mySpeakers.setPaused(!foreground);
    }

    Video myVideo;
    Window myWindow;
    Speakers mySpeakers;
    Runtime myRuntime;
    DrawList myDrawList;
    bool myQuit = false;
};

} // namespace

int Desktop::run(const Game& game) {
    try {
        const Library library(libraryFolder(game.program));
        SeededRandom random(std::random_device{}());
        SystemCalendar calendar;
        FileStore store(FileStore::userFolder(game.program));
        const Injected<Random> randomInjection(random);
        const Injected<Calendar> calendarInjection(calendar);
        const Injected<Store> storeInjection(store);

        MainLoop loop(library, game);
        game.start();
        loop.run();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s: %s\n", game.program.c_str(), error.what());
        return EXIT_FAILURE;
    }
}

std::string Desktop::libraryFolder(const std::string& program) {
    const Owned<char, SDL_free> programFolder(SDL_GetBasePath());
    return std::string(programFolder ? programFolder.get() : "") + "../share/" + program;
}
