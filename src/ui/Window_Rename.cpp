/*
 * Shows a hero's present name in an editable box and writes it back only when changeName() is
 * called; dropping the window before that leaves the name alone.
 */
#include "ui/Window_Rename.h"

#include "runtime/display/Picture.h"
#include "units/DB_Hero.h"
#include "units/Game_Hero.h"

namespace {
constexpr Rect CAPTION = {304, 192, 192, 36};
constexpr Rect NAME_BOX = {304, 224, 192, 36};
constexpr Point PORTRAIT = {512, 0};
constexpr Point ERROR_TEXT = {32, 40};
} // namespace

Window_Rename::Window_Rename(int heroID) : myHeroID(heroID) {
    const Game_Hero* hero = DB_Hero::getHeroID(heroID);
    // Returns with txtName unset, which changeName() checks for.
    if (!hero) {
        add<Window_Text>("ERROR! HERO NOT FOUND", ERROR_TEXT.x, ERROR_TEXT.y);
        return;
    }
    add<Picture>(DB_Hero::getHeroLargePortrait(heroID), PORTRAIT.x, PORTRAIT.y)->takesPointer = false;
    add<Picture>("rename-box");
    add<Window_Text>("ENTER NAME:", CAPTION, Window_Text::DOUBLECENTER);
    txtName = add<Window_Text>(hero->getUnitName(), NAME_BOX, Window_Text::DOUBLECENTER);
    txtName->centreVertically();
    txtName->makeEditable(Game_Hero::LONGEST_NAME);
    txtName->selectAll();
}

void Window_Rename::changeName() {
    // Looks the hero up again by id instead of keeping a pointer, and does nothing if there is
    // none by now.
    if (Game_Hero* hero = DB_Hero::getHeroID(myHeroID); hero && txtName)
        hero->setUnitName(txtName->text());
}
