#pragma once

#include "core/Game_System.h"
#include "playtest/Registry.h"
#include "runtime/Calendar.h"
#include "runtime/Random.h"
#include "runtime/Runtime.h"
#include "runtime/platform/FileStore.h"

#include <optional>

class Painter;
class TemporaryFolder;

/// The real game without a window, from its title on, played as a player would: by pointer and by what can be read.
class Rig : private Host {
public:
    struct Settings {
        int seed = 1;
        std::string saves;   ///< a fresh temporary folder when empty
        std::string library; ///< the one beside the program when empty
    };

    struct VisibleText {
        std::string text;
        Rect box;
        bool overflows;
    };

    /// How long until() waits.
    static constexpr int PATIENCE = 1800;

    Rig() : Rig(Settings{}) {}
    explicit Rig(const Settings& settings);
    ~Rig() override;

    /// Closes the game and starts it again on the same saves.
    void restart();

    /// Runs an Opener, as a script's `open` does. Nearly all need a party, so a game is started if there is none.
    void open(const std::string& target, const Arguments& args = {});

    void wait(int frames = 1);

    /// Leaves the scene as play does: a curtain closes over it, and `change` puts up the next scene from within the
    /// frame in which the curtain has shut, so that the next scene's first frame is drawn beneath a curtain of its own.
    /// Runs the frames until then; `change` must run none.
    void leave(const std::function<void()>& change);
    // Each of these takes a frame; a click two.
    void move(Point to) { send({Input::Kind::Move, to}); }
    void press(Point at) { send({Input::Kind::Press, at}); }
    void release() { send({Input::Kind::Release, stage().pointer()}); }
    void click(Point at);
    void type(const std::string& text) { send({.kind = Input::Kind::Type, .text = text}); }
    void erase() { send({Input::Kind::Erase}); }
    void back() { send({Input::Kind::Back}); }

    /// What can be read on the screen, topmost first.
    std::vector<VisibleText> texts();
    /// The topmost visible text that equals `wanted`, else that contains it.
    std::optional<VisibleText> findText(std::string_view wanted);
    bool shows(std::string_view wanted) { return findText(wanted).has_value(); }
    // These throw PlaytestFailure when the text is not there, or does not come.
    void click(std::string_view wanted);
    void until(std::string_view wanted);
    /// Runs frames until `hasCome`, and throws a PlaytestFailure that names `what` if it takes too many.
    void until(std::string_view what, const std::function<bool()>& hasCome, int patience = PATIENCE);

    /// The current scene if it is of this class, or null.
    template <class T>
    T* scene() {
        const std::vector<Ref<Node>>& held = Game_System::scene().children();
        return held.empty() ? nullptr : dynamic_cast<T*>(held.front().get());
    }

    /// The topmost node of a class on the display, or null.
    template <class T>
    T* find(Node& within = stage()) {
        for (auto child = within.children().rbegin(); child != within.children().rend(); ++child)
            if (T* found = find<T>(**child))
                return found;
        return dynamic_cast<T*>(&within);
    }

    /// The same, for what has to be there. Throws a PlaytestFailure that names it otherwise.
    template <class T>
    T& require(const std::string& what) {
        if (T* found = find<T>())
            return *found;
        throw PlaytestFailure(what + " is not on the screen");
    }

    /// Saves the screen at 1600 by 896.
    void shot(const std::string& path);
    const DrawList& screen();

    Runtime& runtime() { return *myRuntime; }
    const Settings& settings() const { return mySettings; }
    long frames() const { return myFrames; }
    /// Every name that has been met as a stand-in or as a silence.
    std::set<std::string> missingAssets() const;

    /// When set, it is handed each frame to run, so that it can time it or look at the game afterwards.
    std::function<void(const std::function<void()>& runFrame)> aroundFrame;

    /// Keeps pace with the frames, and can be set forward.
    ManualCalendar calendar;
    // What the game has asked of the machine.
    bool hasQuit = false;
    std::string openedUrl;
    std::string clipboard;

private:
    void send(Input input);

    void openUrl(const std::string& url) override { openedUrl = url; }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
    void keepAwake(bool /*awake*/) override {}
    void quit() override { hasQuit = true; }

    std::unique_ptr<TemporaryFolder> myScratch;
    Settings mySettings;
    Library myLibrary;
    SeededRandom myRandom;
    FileStore myStore;
    Injected<Random> myRandomInjection{myRandom};
    Injected<Calendar> myCalendarInjection{calendar};
    Injected<Store> myStoreInjection{myStore};
    std::optional<Runtime> myRuntime;
    std::unique_ptr<Painter> myPainter;
    DrawList myScreen;
    std::set<std::string> myMissingBefore;
    long myFrames = 0;
};
