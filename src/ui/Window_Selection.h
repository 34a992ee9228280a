#pragma once

#include "ui/Game_Event.h"
#include "ui/Window_Base.h"

#include <vector>

/// A grid of buttons, each standing for a number. It dispatches SELECTION_CLICKED and SELECTION_OVER with that number,
/// and SELECTION_OUT. It keeps no choice of its own: the owner shows one with select(). Fill it, then focus(true).
class Window_Selection : public Window_Base {
public:
    static constexpr int NO_KEY = -1;

    explicit Window_Selection(int columns = 1, double posX = 0, double posY = 0);

    // A button that is added disabled still reports the pointer over it, but never a click.

    Window_Button& addIcon(std::string_view icon, int value, int key = NO_KEY, bool enabled = true);
    Window_Button& addTab(std::string_view label, int value, int key = NO_KEY, bool enabled = true);
    Window_Button& addSmall(std::string_view label, int value, int key = NO_KEY, bool enabled = true);
    Window_Button& addMedium(std::string_view label, int value, int key = NO_KEY, bool enabled = true);
    Window_Button& addLarge(std::string_view label, int value, int key = NO_KEY, bool enabled = true);

    /// Puts a button in the next cell, the columns being as wide as it is.
    Window_Button& createButton(Window_Button& button, int value, int key = NO_KEY, bool enabled = true);
    Window_Button& createButtonWidth(Window_Button& button, int value, int key = NO_KEY, bool enabled = true,
                                     int columnWidth = 192);
    /// Leaves the button where it stands.
    Window_Button& createCustom(Window_Button& button, int value, int key = NO_KEY, bool enabled = true);

    int numButtons() const { return static_cast<int>(getButtonArray().size()); }
    void resetAllButtons();

    /// Turns one button on, by its place or by its value, and the others off unless they are disabled.
    void select(int index = -1);
    void selectValue(int value = -1);
    void changeValue(int index, int value) { myEntries.at(index).value = value; }
    /// Mirrors the buttons' places, for a grid that grows upward.
    void reverse();

    /// Lets the buttons' keys work as clicks while the grid has the focus.
    void enableKey(bool showKey = true);

    void destroy() override { destroyBase(); }

private:
    struct Entry {
        int value;
        int key;
    };

    void click(std::size_t index);
    void keyCommand();

    int iCol;
    std::vector<Entry> myEntries; ///< one for each button
};
