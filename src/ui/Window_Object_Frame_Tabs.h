#pragma once

#include "ui/Window_Object_Frame.h"

#include <initializer_list>
#include <string_view>

/// An object frame under a row of tabs, each of which shows another list: the base of the category views.
class Window_Object_Frame_Tabs : public Window_Object_Frame {
public:
    struct Tab {
        std::string_view label;
        int value;
    };

    int getCategory() const { return myCategory; }
    /// Reads the current tab's list again, keeping the page and the focus.
    void refreshCategory() { refreshArray(listOf(myCategory)); }

protected:
    Window_Object_Frame_Tabs(Window_Text& helpText, Type type, const Game_Hero* owner, bool enableKeys);

    void addTab(Tab tab) { wCat->addTab(tab.label, tab.value); }
    /// Adds a row of tabs under the frame, whose values go to sortBy().
    void addSortTabs(std::initializer_list<Tab> tabs);
    /// Shows a tab's list from its first page, without a focus. A view's constructor ends with this.
    void showCategory(int category);

    virtual List listOf(int category) const = 0;
    /// A tab was clicked. Unless overridden: shows it, and dispatches SELECTION_CLICKED with NO_FOCUS.
    virtual void runCat(int category);
    virtual void sortBy(int /*mode*/) {}

private:
    int myCategory = 0;
    Ref<Window_Selection> wCat;
};
