#pragma once

#include "ui/Window_Button.h"

#include <vector>

/// The base of windows and most scenes. Its registered buttons show only while it has the focus, and a window that is
/// opened over another borrows that one's focus until it ends.
class Window_Base : public Node {
public:
    /// It starts without the focus: call focus(true) once it is built.
    explicit Window_Base(Window_Base* parentWindow = nullptr);

    /// Shows the registered buttons, above all that has been added so far, or hides them. Other children stay.
    void focus(bool focused);
    bool isFocus() const { return bFocus; }

    void addButton(Window_Button& button);
    /// Makes a button and registers it: `makeButton("REST", 32, 96)`, `makeButton<Window_Button_Icon>("iconUp")`.
    template <class Button = Window_Button, class... Args>
    Ref<Button> makeButton(Args&&... args) {
        Ref<Button> button = make<Button>(std::forward<Args>(args)...);
        addButton(*button);
        return button;
    }
    void removeButton(Window_Button& button);
    void removeAllButtons();
    const std::vector<Ref<Window_Button>>& getButtonArray() const { return arrButton; }

    /// Ends the window, but leaves it on the display. An override ends with destroyBase(), and often needs no more.
    virtual void destroy() = 0;
    /// Destroys the window and takes it off the display.
    void close();

protected:
    /// Ends all that this window listens to or runs, and gives its parent the focus back.
    void destroyBase();
    /// A window that was opened over this one has ended.
    virtual void regainFocus() { focus(true); }

private:
    Weak<Window_Base> wParent;
    std::vector<Ref<Window_Button>> arrButton;
    Ref<Node> bFrame = make<Node>();
    bool bFocus = false;
};
