#pragma once

#include "core/Game_Inventory.h"
#include "ui/Window_Selection.h"

#include <vector>

/// The party's collection, five cards a page, with a tab for each tier. It changes nothing, but dispatches
/// SELECTION_CLICKED with the card that is clicked, or with NO_CARD for CANCEL.
class Window_Card_Select : public Node {
public:
    Window_Card_Select();

private:
    void createTabs();
    void showCategory(int category);
    void turnTo(int page);
    void showPage(int page);
    int lastPage() const;
    void report(int card);

    std::vector<Game_Inventory> myStacks;
    int objectPage = 0;
    Ref<Window_Selection> wCat;
    Ref<Window_Button> myButtonBack;
    Ref<Window_Button> myButtonNext;
    Ref<Window_Text> myPageText;
    Ref<Node> myPage;
};
