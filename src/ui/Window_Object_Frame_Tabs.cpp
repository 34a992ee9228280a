/*
 * Joins a row of tabs to the object frame: a click goes to runCat(), which by default shows the
 * list that listOf() gives for the tab's value and tells the owner that the focus is gone.
 */
#include "ui/Window_Object_Frame_Tabs.h"

namespace {
constexpr int MOST_TABS = 10;
constexpr Point TABS = {0, -48};
constexpr Point SORT_TABS = {48, 288};
constexpr Point SORT_LABEL = {0, 304};
} // namespace

// Shows no list yet: listOf() has no body at this level, so the view's own constructor has to call
// showCategory().
Window_Object_Frame_Tabs::Window_Object_Frame_Tabs(Window_Text& helpText, Type type, const Game_Hero* owner,
                                                   bool enableKeys)
    : Window_Object_Frame({}, helpText, type, owner, enableKeys),
      wCat(add<Window_Selection>(MOST_TABS, TABS.x, TABS.y)) {
    wCat->focus(true);
    listen(*wCat, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runCat(e.value()); });
}

void Window_Object_Frame_Tabs::addSortTabs(std::initializer_list<Tab> tabs) {
    add<Window_Text>("SORT:", SORT_LABEL.x, SORT_LABEL.y);
    const auto wSort = add<Window_Selection>(MOST_TABS, SORT_TABS.x, SORT_TABS.y);
    for (const auto [label, mode] : tabs)
        wSort->addTab(label, mode);
    wSort->focus(true);
    listen(*wSort, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) {
        // Sorts first, since runCat() is what reads the list again.
        sortBy(e.value());
        runCat(myCategory);
    });
}

void Window_Object_Frame_Tabs::showCategory(int category) {
    myCategory = category;
    wCat->selectValue(category);
    // Without this the refresh would carry the old tab's page and focus over to the new list.
    resetObjectPage();
    refreshCategory();
}

void Window_Object_Frame_Tabs::runCat(int category) {
    showCategory(category);
    dispatch(Game_Event(Game_Event::SELECTION_CLICKED, NO_FOCUS));
}
