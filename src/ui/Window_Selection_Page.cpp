/*
 * Shows a slice of a long id list as buttons and lets a pager choose the slice. The pager holds
 * the current range; setupButtons() reads it, has the RowKind turn an id into a button and a
 * value, and passes both to createButton(). It runs at construction, on Turned and from
 * gotoItem(), so the rows follow the pager.
 */
#include "ui/Window_Selection_Page.h"

#include "core/DB_Object.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "enemies/DB_Enemy.h"
#include "ui/Window_Object_Button.h"
#include "units/Game_Enemy.h"

#include <algorithm>

namespace {

constexpr double PAGER_X = 192;
constexpr double COUNTER_DROP = 28;

bool partyHolds(Game_Inventory requirement) {
    return party().holds(requirement);
}

} // namespace

Window_Selection_Page::Row Window_Selection_Page::bestiaryRow(int enemy, int index) {
    const bool known = hasId(party().getBestiary(), enemy);
    const std::string name = known ? DB_Enemy::getEnemy(enemy)->getUnitName() : "???";
    const auto button = make<Window_Button>(std::to_string(index + 1) + ": " + name, 0, 0, Window_Button::LARGE);
    button->turnEnabled(known);
    return {button, known ? index : -1};
}

Window_Selection_Page::Row
Window_Selection_Page::recipeRow(Game_Inventory result, const std::vector<Game_Inventory>& requirements, int index) {
    const auto button = make<Window_Object_Button>(DB_Object::getObject(result.id, result.level));
    button->setQuantity(result.level);
    // all_of is true for an empty list, so a recipe without requirements is enabled.
    button->turnEnabled(std::ranges::all_of(requirements, partyHolds));
    return {button, index};
}

Window_Selection_Page::Window_Selection_Page(std::vector<int> ids, int rowsPerPage, RowKind kind)
    : arrObj(std::move(ids)), wType(std::move(kind)) {
    // The offset of the last row: with 5 rows, 4 button heights down.
    const double downY = Window_Button::HEIGHT * (rowsPerPage - 1);
    wPager = add<Window_Pager>(rowsPerPage, PAGER_X, 0, downY, downY / 2 + COUNTER_DROP);
    // The count must reach the pager before the first setupButtons(), which indexes arrObj with
    // the pager's range unchecked.
    wPager->setCount(static_cast<int>(arrObj.size()));
    listen(*wPager, Window_Pager::Turned, [this] { setupButtons(); });
    setupButtons();
}

void Window_Selection_Page::gotoItem(int index) {
    wPager->showEntry(index);
    setupButtons();
}

void Window_Selection_Page::setupButtons() {
    resetAllButtons();
    for (int index = wPager->first(); index < wPager->end(); ++index) {
        const Row row = wType(arrObj[index], index);
        createButton(*row.button, row.value);
    }
    focus(true);
}
