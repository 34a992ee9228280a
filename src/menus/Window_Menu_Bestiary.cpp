/*
 * Lists the bestiary by position, with tabs that move the list and a page beside it for the enemy
 * that is picked. Clicks in the list send a position in getBestiary() or UNKNOWN, and showEnemy()
 * turns a position into an enemy id and replaces the page shown before.
 */
#include "menus/Window_Menu_Bestiary.h"

#include "core/Id_List.h"
#include "enemies/DB_Enemy.h"
#include "enemies/DB_Enemy_Bestiary.h"
#include "menus/Window_Bestiary_Entry.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Selection_Page.h"

namespace {

constexpr Point TABS = {64, 32};
constexpr int NUM_TABS = 7;
/// Room for more tabs than there are.
constexpr int TAB_COLUMNS = 10;
constexpr int ENTRIES_PER_TAB = 30;
constexpr Point LIST = {64, 96};
constexpr int ROWS_PER_PAGE = 5;
constexpr Point ENTRY = {320, 64};

constexpr int UNKNOWN = -1;

} // namespace

Window_Menu_Bestiary::Window_Menu_Bestiary() : Window_Framed("Bestiary") {
    add<Picture>("fMenuCoverWithTabs");

    const std::span<const int> ids = DB_Enemy::getBestiary();
    auto& wList = *add<Window_Selection_Page>(std::vector(ids.begin(), ids.end()), ROWS_PER_PAGE,
                                              Window_Selection_Page::TYPE_BESTIARY);
    wList.moveTo(LIST);
    listen(wList, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { showEnemy(e.value()); });

    auto& wCat = *add<Window_Selection>(TAB_COLUMNS, TABS.x, TABS.y);
    // A tab's value is the position of its first entry and its label is one higher: 0 is "#1", 30
    // is "#31", and the last, 180, is "#181".
    for (int index = 0; index < NUM_TABS * ENTRIES_PER_TAB; index += ENTRIES_PER_TAB)
        wCat.addTab("#" + std::to_string(index + 1), index);
    wCat.selectValue(0);
    wCat.focus(true);
    // Both captures refer to child windows and not to locals, so they outlast the constructor.
    listen(wCat, Game_Event::SELECTION_CLICKED, [&wCat, &wList](const Game_Event& e) {
        wCat.selectValue(e.value());
        wList.gotoItem(e.value());
    });
    focus(true);
}

void Window_Menu_Bestiary::showEnemy(int index) {
    // UNKNOWN is -1 and must be stopped before it serves as an index.
    if (index == UNKNOWN)
        return;
    if (wEnemy)
        wEnemy->retire();
    const int id = DB_Enemy::getBestiary()[index];
    const Game_Enemy enemy = *DB_Enemy::getEnemy(id);
    wEnemy = add<Window_Bestiary_Entry>(std::to_string(index + 1) + ": " + enemy.getUnitName(), enemy,
                                        hasId(DB_Enemy::getAchBestiary(), id));
    wEnemy->moveTo(ENTRY);
}
