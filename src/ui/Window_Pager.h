#pragma once

#include "ui/Window_Button.h"

/// The column beside a paged list: an up arrow, "2 of 5", and a down arrow.
class Window_Pager : public Node {
public:
    /// The player has turned the page.
    static constexpr EventType<Signal> Turned{"turned"};

    /// `downY` and `counterY` are measured from the up arrow.
    Window_Pager(int entriesPerPage, double posX, double posY, double downY, double counterY);

    /// A list that has shrunk falls back to its last page.
    void setCount(int entries);
    /// Goes to the page that holds an entry, without dispatching Turned.
    void showEntry(int index) { show(index / myPerPage); }

    void hideCounter() { myPageText->visible = false; }

    /// The page shown holds the entries from first() up to, but without, end().
    int first() const { return myPage * myPerPage; }
    int end() const { return std::min(first() + myPerPage, myCount); }

private:
    int lastPage() const { return std::max(myCount - 1, 0) / myPerPage; }
    void show(int page);
    void turnTo(int page);

    int myPerPage;
    int myCount = 0;
    int myPage = 0;
    Ref<Window_Button> myButtonBack;
    Ref<Window_Button> myButtonNext;
    Ref<Window_Text> myPageText;
};
