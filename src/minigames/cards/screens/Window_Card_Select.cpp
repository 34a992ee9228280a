/*
 * Shows the collection in pages and reports the player's choice. A tab click loads its stacks
 * through showCategory, which starts at page 0, and the arrows go through turnTo, which checks the
 * range before showPage redraws. Card clicks and CANCEL both leave through report.
 */
#include "minigames/cards/screens/Window_Card_Select.h"

#include "core/Game_System.h"
#include "minigames/cards/Card_Hall.h"
#include "minigames/cards/DB_Card.h"
#include "minigames/cards/screens/Game_CardMC.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Button_Icon.h"

namespace {

constexpr int CARDS_PER_PAGE = 5;
// The tabs besides the tiers.
constexpr int ALL = 0;
// Tab values share one range with the tiers, so this must differ from ALL and from T1 to T6.
constexpr int CANCEL = 999;
constexpr int TAB_COLUMNS = 10;

constexpr Rect PANEL = {-80, -16, 640, 192};
constexpr Rect PAGE_TEXT = {PANEL.x, PANEL.y + PANEL.height - 24, PANEL.width, 24};
constexpr Point TABS = {48, -64};
constexpr Point BACK_BUTTON = {-64, 32};
constexpr Point NEXT_BUTTON = {480, 32};
constexpr Point FIRST_CARD = {48, 64};
constexpr Point COUNT_FROM_CARD = {4, 66};

} // namespace

Window_Card_Select::Window_Card_Select() {
    add<Picture>("fCardSelect", PANEL.x, PANEL.y);
    createTabs();
    myButtonBack = add<Window_Button_Icon>("iconBack", BACK_BUTTON.x, BACK_BUTTON.y);
    myButtonNext = add<Window_Button_Icon>("iconNext", NEXT_BUTTON.x, NEXT_BUTTON.y);
    listen(*myButtonBack, Pointer::Click, [this] { turnTo(objectPage - 1); });
    listen(*myButtonNext, Pointer::Click, [this] { turnTo(objectPage + 1); });
    myPageText = add<Window_Text>("", PAGE_TEXT, Window_Text::CENTER);
    myPage = add<Node>();
    // This comes last because showPage writes to the arrows, the page text and myPage, which must
    // exist by then.
    showCategory(ALL);
}

void Window_Card_Select::createTabs() {
    wCat = add<Window_Selection>(TAB_COLUMNS, TABS.x, TABS.y);
    wCat->addTab("ALL", ALL);
    for (int tier = DB_Card::T1; tier <= DB_Card::T6; ++tier)
        wCat->addTab("R" + std::to_string(tier), tier);
    wCat->addTab("CANCEL", CANCEL);
    wCat->focus(true);
    listen(*wCat, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) {
        if (e.value() == CANCEL)
            report(DB_Card::NO_CARD);
        else
            showCategory(e.value());
    });
}

void Window_Card_Select::showCategory(int category) {
    myStacks = Card_Hall::collection(category);
    // The tab is marked here as well as by a click, since the constructor opens ALL without one.
    wCat->selectValue(category);
    showPage(0);
}

int Window_Card_Select::lastPage() const {
    // The cast comes before the subtraction because an unsigned 0 - 1 would wrap round. No stacks
    // give page 0, five stacks still give 0, and six give 1.
    return std::max(static_cast<int>(myStacks.size()) - 1, 0) / CARDS_PER_PAGE;
}

void Window_Card_Select::turnTo(int page) {
    // Turning past either end does nothing and makes no sound.
    if (page < 0 || page > lastPage())
        return;
    Game_System::playSoundClick();
    showPage(page);
}

void Window_Card_Select::showPage(int page) {
    objectPage = page;
    // Pages count from 0 inside and from 1 on screen, so an empty category reads "1 of 1".
    myPageText->setText(std::to_string(page + 1) + " of " + std::to_string(lastPage() + 1));
    myButtonBack->turnEnabled(page > 0);
    myButtonNext->turnEnabled(page < lastPage());

    myPage->removeAllChildren();
    const int first = page * CARDS_PER_PAGE;
    // The last page may be short: with seven stacks, page 1 starts at index 5 and shows two cards.
    for (int i = 0; i < CARDS_PER_PAGE && first + i < std::ssize(myStacks); ++i) {
        const Game_Inventory stack = myStacks[first + i];
        const Point centre = FIRST_CARD + Point{i * Game_CardMC::CARD_WIDTH, 0};
        const auto card = myPage->add<Game_CardMC>(DB_Card::getCard(stack.id), centre);
        // The stack is captured by value, so the handler does not depend on myStacks, which
        // showCategory replaces.
        listen(*card, Pointer::Click, [this, stack] { report(stack.id); });
        myPage->add<Window_Text>("x" + std::to_string(stack.level))->moveTo(centre + COUNT_FROM_CARD);
    }
}

void Window_Card_Select::report(int card) {
    dispatch(Game_Event(Game_Event::SELECTION_CLICKED, card));
}
