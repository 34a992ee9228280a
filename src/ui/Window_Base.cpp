/*
 * Keeps registered buttons on a frame of their own, which goes on the display with the focus and
 * off it without. Ending a window hands the focus back to its parent.
 */
#include "ui/Window_Base.h"

#include <algorithm>

Window_Base::Window_Base(Window_Base* parentWindow) : wParent(parentWindow) {
    if (wParent)
        wParent->focus(false);
}

void Window_Base::focus(bool focused) {
    bFocus = focused;
    if (!focused)
        bFrame->removeFromParent();
    else if (!bFrame->parent())
        addChild(*bFrame);
}

void Window_Base::addButton(Window_Button& button) {
    arrButton.emplace_back(&button);
    bFrame->addChild(button);
}

void Window_Base::removeButton(Window_Button& button) {
    const auto found = std::find(arrButton.begin(), arrButton.end(), &button);
    if (found == arrButton.end())
        return;
    bFrame->removeChild(button);
    arrButton.erase(found);
}

void Window_Base::removeAllButtons() {
    bFrame->removeAllChildren();
    arrButton.clear();
}

void Window_Base::close() {
    destroy();
    retire();
}

void Window_Base::destroyBase() {
    stopListening();
    if (wParent)
        wParent->regainFocus();
    // With the parent forgotten, a second destroyBase() cannot refocus it.
    wParent.reset();
}
