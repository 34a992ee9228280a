#pragma once

#include "runtime/Input.h"
#include "runtime/display/Node.h"

#include <string_view>

class Text;

/// The root of the display tree. It turns input into events on what is drawn, and speaks for the application.
class Stage : public Node {
public:
    static constexpr Rect SCREEN = {0, 0, 800, 448};

    /// Escape, a device's back key or the window's close button.
    static constexpr EventType<Signal> Back{"back"};
    /// The game has come to the foreground, or gone to the background, where no frames run.
    static constexpr EventType<Signal> Activate{"activate"};
    static constexpr EventType<Signal> Deactivate{"deactivate"};
    /// A clip has reached a frame with a sound. How loud that is played is the game's affair.
    static constexpr EventType<std::string_view> SoundCue{"sound cue"};

    Stage();

    /// Where the pointer is, or last was.
    Point pointer() const { return myPointer; }
    bool pointerDown() const { return myPointerDown; }

    /// The editable text that typing goes to, while it is on the display. Null takes the keyboard away.
    void giveKeyboardTo(Text* text);
    Text* keyboardHolder() const;

    // For the runtime.
    void handle(const Input& input);
    /// Called at every move, press and release of the pointer, and every frame, since things move under a pointer
    /// at rest too. What moves away from under the pointer is left at once; what comes under a pointer at rest is
    /// entered only once the pointer acts, so that a button put up where the player last clicked is not taken for
    /// one the player went to.
    void updateHover(bool pointerActed = false);
    bool wantsHandCursor() const;

private:
    using Path = std::vector<Ref<Node>>;

    void press();
    void release();
    /// What the pointer is on, and then its ancestors.
    Path pathUnderPointer();
    void bubble(const EventType<PointerEvent>& type, const Path& path) const;

    Point myPointer;
    bool myPointerInside = false;
    bool myPointerDown = false;
    Weak<Node> myPressed;
    std::vector<Weak<Node>> myHovered;
    Weak<Text> myKeyboardHolder;
};

Stage& stage();
