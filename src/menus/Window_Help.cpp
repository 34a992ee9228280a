/*
 * Shows the manual by moving one clip between its frames, and renews the controls over the page
 * after each move. openAt() jumps to a label and turnPage() steps by a frame; both end in
 * setupPage(), which empties layerPage and fills it with the chapter lists or, away from the
 * contents, with a button that leads back there.
 */
#include "menus/Window_Help.h"

#include "core/Game_System.h"
#include "ui/Window_Button_Icon.h"
#include "ui/Window_Menu_Background.h"
#include "ui/Window_Selection.h"

namespace {

struct ChapterRow {
    std::string_view title;
    std::string_view label;
};

// Indexed by Window_Help::Chapter, so the rows must keep the order of that enum.
constexpr ChapterRow chapters[] = {
    {"CONTENTS", "main"},
    {"GETTING STARTED", "start"},
    {"CHARACTERS", "characters"},
    {"CONTROLS", "controls"},
    {"MAP", "map"},
    {"DUNGEON", "dungeon"},
    {"BATTLE", "battle"},
    {"MECHANICS", "mechanics"},
    {"MENU", "menu"},
    {"TOWN", "town"},
    {"MINIGAMES", "minigames"},
};

constexpr Point PAGE_BACK = {0, 384};
constexpr Point PAGE_NEXT = {736, 384};
constexpr Point LEFT_CONTENTS = {256, 64};
constexpr Point RIGHT_CONTENTS = {416, 64};
constexpr Point CONTENTS_BUTTON = {336, 400}; // it stands on the bottom edge

} // namespace

Window_Help::Window_Help(std::string_view label) : mcManual(add<Clip>("gameManual")), layerPage(add<Node>()) {
    listen(add<Window_Menu_Background>("", false)->getExitButton(), Pointer::Click, [this] { runExit(); });
    listen(*add<Window_Button_Icon>("iconBack", PAGE_BACK.x, PAGE_BACK.y), Pointer::Click, [this] { turnPage(-1); });
    listen(*add<Window_Button_Icon>("iconNext", PAGE_NEXT.x, PAGE_NEXT.y), Pointer::Click, [this] { turnPage(+1); });

    // This visit turns the label of the contents into a frame number. It must come before
    // openAt(), because setupPage() compares the current frame with that number.
    mcManual->gotoAndStop(chapters[CONTENTS].label);
    contentsFrame = mcManual->currentFrame();
    openAt(label);
}

void Window_Help::openAt(std::string_view label) {
    mcManual->gotoAndStop(label);
    setupPage();
}

void Window_Help::turnPage(int step) {
    Game_System::playSoundClick();
    mcManual->gotoAndStop(mcManual->currentFrame() + step);
    setupPage();
}

void Window_Help::setupPage() {
    layerPage->removeAllChildren();
    // Comparing frames instead of labels brings up the lists also when the reader leafs back to
    // the contents with turnPage().
    if (mcManual->currentFrame() == contentsFrame) {
        // Both ends belong to the range, so chapters 1 to 5 stand on the left and 6 to 10 on the
        // right.
        addContents(LEFT_CONTENTS, START, DUNGEON);
        addContents(RIGHT_CONTENTS, BATTLE, MINIGAMES);
        return;
    }
    const auto bContents =
        layerPage->add<Window_Button>(chapters[CONTENTS].title, CONTENTS_BUTTON.x, CONTENTS_BUTTON.y);
    bContents->addDescription("");
    listen(*bContents, Pointer::Click, [this] { openAt(chapters[CONTENTS].label); });
}

void Window_Help::addContents(Point place, Chapter first, Chapter last) {
    const auto grid = layerPage->add<Window_Selection>(1, place.x, place.y);
    for (int chapter = first; chapter <= last; ++chapter)
        grid->addMedium(chapters[chapter].title, chapter);
    grid->focus(true);
    listen(*grid, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { openAt(chapters[e.value()].label); });
}

void Window_Help::runExit() {
    Game_System::playSoundCancel();
    retire();
}
