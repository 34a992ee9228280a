/*
 * Lays buttons out in a grid and turns clicks, key presses and pointer moves into events that
 * carry the button's number. The adders all end in createCustom(), which keeps myEntries in step
 * with the base's button array, so that one index serves both. Keys and clicks share click(), and
 * so sound and report alike.
 */
#include "ui/Window_Selection.h"

#include "core/Game_System.h"
#include "ui/Key.h"
#include "ui/Window_Button_Icon.h"

#include <algorithm>

Window_Selection::Window_Selection(int columns, double posX, double posY) : iCol(columns) {
    moveTo(posX, posY);
}

Window_Button& Window_Selection::addIcon(std::string_view icon, int value, int key, bool enabled) {
    return createButton(*make<Window_Button_Icon>(icon), value, key, enabled);
}

Window_Button& Window_Selection::addTab(std::string_view label, int value, int key, bool enabled) {
    return createButton(*make<Window_Button>(label, 0, 0, Window_Button::TAB), value, key, enabled);
}

Window_Button& Window_Selection::addSmall(std::string_view label, int value, int key, bool enabled) {
    return createButton(*make<Window_Button>(label, 0, 0, Window_Button::SMALL), value, key, enabled);
}

Window_Button& Window_Selection::addMedium(std::string_view label, int value, int key, bool enabled) {
    return createButton(*make<Window_Button>(label, 0, 0, Window_Button::MEDIUM), value, key, enabled);
}

Window_Button& Window_Selection::addLarge(std::string_view label, int value, int key, bool enabled) {
    return createButton(*make<Window_Button>(label, 0, 0, Window_Button::LARGE), value, key, enabled);
}

Window_Button& Window_Selection::createButton(Window_Button& button, int value, int key, bool enabled) {
    return createButtonWidth(button, value, key, enabled, button.getButtonWidth());
}

Window_Button& Window_Selection::createButtonWidth(Window_Button& button, int value, int key, bool enabled,
                                                   int columnWidth) {
    // Counts the buttons before this one is added. With 3 columns, the fifth button finds 4 and
    // lands in column 1, row 1. The column count must not be zero.
    const int column = numButtons() % iCol;
    const int row = numButtons() / iCol;
    button.moveTo(column * columnWidth, row * Window_Button::HEIGHT);
    return createCustom(button, value, key, enabled);
}

Window_Button& Window_Selection::createCustom(Window_Button& button, int value, int key, bool enabled) {
    // The listeners hold the index and not the value, so a later changeValue() shows in the events
    // they send.
    const std::size_t index = myEntries.size();
    // A disabled button loses its key, so enableKey() puts no key label on it.
    myEntries.push_back({.value = value, .key = enabled ? key : NO_KEY});
    addButton(button);

    if (enabled)
        listen(button, Pointer::Click, [this, index] { click(index); });
    else
        button.turnDisabled();
    listen(button, Pointer::Over,
           [this, index] { dispatch(Game_Event(Game_Event::SELECTION_OVER, myEntries[index].value)); });
    listen(button, Pointer::Out, [this] { dispatch(Game_Event(Game_Event::SELECTION_OUT)); });
    return button;
}

void Window_Selection::click(std::size_t index) {
    Game_System::playSoundClick();
    dispatch(Game_Event(Game_Event::SELECTION_CLICKED, myEntries[index].value));
}

void Window_Selection::resetAllButtons() {
    // A button that is pointed at still has to report that the pointer has left it.
    for (const auto& button : getButtonArray()) {
        // Both listeners look up myEntries by index, which is about to be emptied. The one for
        // Pointer::Out needs no entry and can stay.
        unlisten(*button, Pointer::Click);
        unlisten(*button, Pointer::Over);
    }
    removeAllButtons();
    myEntries.clear();
}

// An index outside the grid, such as the default -1, leaves no button lit.
void Window_Selection::select(int index) {
    for (const auto& button : getButtonArray())
        if (button->getState() != Window_Button::DISABLED)
            button->turnOff();
    if (index >= 0 && index < numButtons())
        getButtonArray()[index]->turnOn();
}

void Window_Selection::selectValue(int value) {
    // A value that no button has gives the index past the end, so select() lights nothing. If two
    // buttons share a value, the first is lit.
    select(static_cast<int>(std::ranges::find(myEntries, value, &Entry::value) - myEntries.begin()));
}

void Window_Selection::reverse() {
    const auto& buttons = getButtonArray();
    // Stops halfway, or each pair would be swapped back. Of 5 buttons, 0 trades with 4 and 1 with
    // 3, while 2 stays. Only the places change: indexes, values and keys still belong to the same
    // buttons.
    for (std::size_t i = 0; i < buttons.size() / 2; ++i) {
        Window_Button& mirror = *buttons[buttons.size() - 1 - i];
        std::swap(buttons[i]->x, mirror.x);
        std::swap(buttons[i]->y, mirror.y);
    }
}

// Labels only the buttons present now, so fill the grid first. Without showKey the keys work just
// the same, unlabelled.
void Window_Selection::enableKey(bool showKey) {
    for (std::size_t i = 0; showKey && i < myEntries.size(); ++i)
        if (myEntries[i].key != NO_KEY)
            getButtonArray()[i]->setKey(Key::keyToString(myEntries[i].key));
    onFrame(&Window_Selection::keyCommand);
}

void Window_Selection::keyCommand() {
    for (std::size_t i = 0; isFocus() && i < myEntries.size(); ++i) {
        // Takes a copy of the entry, because a listener to the click may refill the grid and the
        // value is still needed after it. Returning at once also keeps the loop off changed
        // entries, and lets one key count per frame: the first in the grid's order.
        if (const auto [value, key] = myEntries[i]; Key::getKeyPress(key)) {
            click(i);
            dispatch(Game_Event(Game_Event::SELECTION_OVER, value));
            return;
        }
    }
}
