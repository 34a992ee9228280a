/*
 * Keeps a page number within the range of a list and shows it between two arrows. Only the arrows
 * dispatch Turned; setCount() and showEntry() move silently, so their caller has to redraw the
 * list itself.
 */
#include "ui/Window_Pager.h"

#include "core/Game_System.h"
#include "ui/Window_Button_Icon.h"

namespace {
constexpr double COUNTER_SIZE = 64;
}

Window_Pager::Window_Pager(int entriesPerPage, double posX, double posY, double downY, double counterY)
    : myPerPage(entriesPerPage), myButtonBack(add<Window_Button_Icon>("iconUp")),
      myButtonNext(add<Window_Button_Icon>("iconDown", 0, downY)),
      myPageText(add<Window_Text>("", 0, counterY, COUNTER_SIZE, COUNTER_SIZE, Window_Text::CENTER)) {
    moveTo(posX, posY);
    listen(*myButtonBack, Pointer::Click, [this] { turnTo(myPage - 1); });
    listen(*myButtonNext, Pointer::Click, [this] { turnTo(myPage + 1); });
    show(0);
}

void Window_Pager::setCount(int entries) {
    myCount = entries;
    show(myPage);
}

void Window_Pager::show(int page) {
    // With 8 to a page, 17 entries make page 2 the last (16 / 8); at 16 entries it is page 1 (15 /
    // 8), and a pager on page 2 falls back. An empty list reads "1 of 1".
    myPage = std::clamp(page, 0, lastPage());
    myPageText->setText(std::to_string(myPage + 1) + "\nof\n" + std::to_string(lastPage() + 1));
    myButtonBack->turnEnabled(myPage > 0);
    myButtonNext->turnEnabled(myPage < lastPage());
}

void Window_Pager::turnTo(int page) {
    if (page < 0 || page > lastPage())
        return;
    Game_System::playSoundClick();
    show(page);
    dispatch(Turned);
}
