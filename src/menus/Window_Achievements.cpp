/*
 * Shows the number of battles won and a paged list of achievements in two columns. The pager holds
 * the current range of ids, and each turn of it runs setupButtons(), which empties the list and
 * builds the rows for that range. An achievement that is not reached keeps its name and
 * description but has a lock for its icon.
 */
#include "menus/Window_Achievements.h"

#include "core/DB_Achievements.h"
#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "ui/Window_Object_Button.h"
#include "ui/Window_Pager.h"
#include "ui/Window_Selection.h"

namespace {

constexpr Point BATTLES_WON = {32, 48};
constexpr Point LIST = {80, 92};
constexpr int COLUMNS = 2;
constexpr int COLUMN_WIDTH = 288;
constexpr int OBJECTS_PER_PAGE = 10;
constexpr double DESCRIPTION_WIDTH = 192;
constexpr Point PAGER = {656, 92};
constexpr double PAGER_DOWN_Y = 256;

} // namespace

Window_Achievements::Window_Achievements() : Window_Framed("Achievements") {
    add<Picture>("fMenuCoverWithTabs");
    // The progress counted for the first-battle achievement serves as the total of battles.
    const int battles = Game_System::getAchievementCount(DB_Achievements::ACH_FIRSTBATTLE);
    add<Window_Text>("BATTLES WON: " + std::to_string(battles), BATTLES_WON.x, BATTLES_WON.y, Window_Text::DOUBLE);

    wList = add<Window_Selection>(COLUMNS, LIST.x, LIST.y);
    wList->focus(true);
    wPager = add<Window_Pager>(OBJECTS_PER_PAGE, PAGER.x, PAGER.y, PAGER_DOWN_Y, 0);
    wPager->hideCounter();
    // The pager needs the count before the first setupButtons(), which takes its range from the
    // pager.
    wPager->setCount(DB_Achievements::NUM_ACHIEVEMENTS);
    listen(*wPager, Window_Pager::Turned, [this] { setupButtons(); });
    setupButtons();
    focus(true);
}

void Window_Achievements::setupButtons() {
    wList->resetAllButtons();
    for (int id = wPager->first(); id < wPager->end(); ++id) {
        // The pager's positions are used directly as ids, so the ids must run without a gap:
        // value() has nothing to return for a missing one.
        const Game_Object achievement = DB_Achievements::getAchievement(id).value();
        const bool reached = Game_System::achieved(id);
        const auto row =
            make<Window_Object_Button>(achievement.getName(), reached ? achievement.getObjIcon() : "icontlock");
        row->setDescription(achievement.getDescription(), DESCRIPTION_WIDTH);
        row->isAchievement();
        if (reached)
            row->achieve();
        // Without its skin only the icon would take a click; the whole row does, as any button.
        row->add<Shape>(Rect{0, 0, static_cast<double>(row->getButtonWidth()), Window_Button::HEIGHT}, 0, 0);
        wList->createButtonWidth(*row, id, Window_Selection::NO_KEY, true, COLUMN_WIDTH);
    }
}
